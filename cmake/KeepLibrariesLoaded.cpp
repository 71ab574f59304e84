// Linked into sanitizer builds only. Once a driver is unloaded, whatever its globals held looks like a leak that no
// suppression can name.
extern "C" int dlclose(void*) {
    return 0;
}

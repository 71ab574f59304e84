/*
 * Supplies the instantiation that the header's extern declaration stops includers from generating.
 */
#include "engine/core/Event.h"

template class engine::Event<>;

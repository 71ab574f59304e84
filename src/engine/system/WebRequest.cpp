/*
 * Fetches web addresses through curl's multi interface, so that several requests advance together
 * in Network::Update. A WebRequest checks its address and adds its transfer to the attached
 * network; Update later hands each finished transfer to Finish, which records a failure and leaves
 * the network. A request counts as done when it holds no share of the network's transfers, so one
 * that could not start is done from the beginning. Nothing here locks, so requests and updates
 * belong on one thread.
 */
#include "engine/system/WebRequest.h"

#include <curl/curl.h>

#include <string_view>

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kTimeoutSeconds = 30;
constexpr long kMaxRedirects = 8;
constexpr std::size_t kMaxBodyBytes = std::size_t{32} << 20;

Network* attached = nullptr;

// Curl passes the element size, which is always 1, and then the count. Returning anything other
// than the count ends the transfer with an error. The limit is tested before appending, so the
// body never grows past 32 MiB.
std::size_t AppendToBody(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > kMaxBodyBytes)
        return CURL_WRITEFUNC_ERROR;
    body.append(bytes, count);
    return count;
}

/// Checked before curl sees the address, which would guess a scheme and take the path of "http:///a" for a host.
bool IsWebAddress(const std::string& url) {
    for (const std::string_view scheme : {"http://", "https://"}) {
        // The length test comes first, so a scheme with nothing after it is refused and the index
        // below stays inside the text. Capitals in the scheme are accepted.
        if (url.size() > scheme.size() && curl_strnequal(url.c_str(), scheme.data(), scheme.size()))
            return url[scheme.size()] != '/';
    }
    return false;
}

} // namespace

/// Shared with the requests under way, so that they and the network may be destroyed in any order.
struct Network::Transfers {
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    int count = 0;
};

struct WebRequest::Transfer {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{nullptr, curl_easy_cleanup};
    std::shared_ptr<Network::Transfers> runningIn;
    std::string body;
    std::string error;
    char detail[CURL_ERROR_SIZE]{};

    // Curl keeps the addresses of body, detail and this object, so a transfer must not move while
    // it runs.
    void Start(const std::string& url, std::shared_ptr<Network::Transfers> transfers) {
        easy.reset(curl_easy_init());
        CURL* handle = easy.get();
        curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
        // Turns a reply with a status of 400 or above into a failure.
        curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(handle, CURLOPT_TIMEOUT, kTimeoutSeconds);
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L); // Abandoning a request must not wait for a name lookup.
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, AppendToBody);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body);
        curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, detail);
        curl_easy_setopt(handle, CURLOPT_PRIVATE, this);
        if (const CURLMcode code = curl_multi_add_handle(transfers->multi.get(), handle); code != CURLM_OK) {
            error = curl_multi_strerror(code);
            return;
        }
        // Set only once curl has accepted the handle; after a refusal the request is done and
        // carries its error.
        runningIn = std::move(transfers);
        ++runningIn->count;
    }

    void Finish(CURLcode code) {
        // Curl does not fill detail for every failure, so the general text for the code stands in
        // when it is empty.
        if (code != CURLE_OK)
            error = detail[0] != '\0' ? detail : curl_easy_strerror(code);
        Leave();
    }

    // Runs after completion and again on destruction, so the second call must do nothing. The
    // handle leaves multi before the share that may be the last one keeping multi alive is
    // dropped.
    void Leave() {
        if (!runningIn)
            return;
        curl_multi_remove_handle(runningIn->multi.get(), easy.get());
        --runningIn->count;
        runningIn.reset();
    }
};

Network::Network() : transfers_(std::make_shared<Transfers>()) {}

Network::~Network() {
    // A network that has already been replaced must not detach its successor.
    if (attached == this)
        attached = nullptr;
}

void Network::Attach(Network* network) {
    attached = network;
}

void Network::Update() {
    if (!attached || attached->transfers_->count == 0)
        return;
    CURLM* multi = attached->transfers_->multi.get();
    int remaining = 0;
    curl_multi_perform(multi, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(multi, &remaining)) {
        void* owner = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
        // Finish removes the handle, which invalidates the message, so the result is passed by
        // value beforehand.
        static_cast<WebRequest::Transfer*>(owner)->Finish(message->data.result);
    }
}

WebRequest::WebRequest(const std::string& url) : transfer_(std::make_unique<Transfer>()) {
    if (!IsWebAddress(url))
        transfer_->error = "Not an http or https address with a host";
    else if (!attached)
        transfer_->error = "There is no network";
    else
        transfer_->Start(url, attached->transfers_);
}

WebRequest::~WebRequest() {
    transfer_->Leave();
}

bool WebRequest::IsDone() const {
    return !transfer_->runningIn;
}

const std::string& WebRequest::Error() const {
    return transfer_->error;
}

const std::string& WebRequest::Body() const {
    return transfer_->body;
}

} // namespace engine

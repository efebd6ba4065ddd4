// The HTTP client: requests are copied into jobs on the main thread, run together by one worker
// on a libcurl multi handle, and their results posted back to the main thread.
#include "engine/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/HttpResponse.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"

namespace engine {
namespace {

// Carries HTTP requests from the main thread to one worker thread and brings the results back.
// send copies a request into a job under m_mutex and wakes the worker; runWorker turns jobs into
// transfers on a shared curl multi handle, finish judges each outcome, and a task on the
// main-thread queue hands it to deliver, which calls the callback. m_inFlight is used on the main
// thread alone and holds a reference to each request until delivery or destruction. This slot
// holds the one client, and posted tasks compare its serial with their own before they use it.
HttpClient*& instanceSlot() {
    static HttpClient* instance = nullptr;
    return instance;
}

uint64_t nextSerial() {
    static uint64_t serial = 0;
    return ++serial;
}

const char* methodName(HttpRequest::Type type) {
    switch (type) {
        case HttpRequest::Type::GET:
            return "GET";
        case HttpRequest::Type::POST:
            return "POST";
        case HttpRequest::Type::PUT:
            return "PUT";
        case HttpRequest::Type::DELETE:
            return "DELETE";
    }
    return "GET";
}

// The URL as it may appear in a log: no user information, query or fragment.
std::string loggableUrl(const std::string& url) {
    // Cutting at the first '?' or '#' comes first, so an '@' in the query cannot be mistaken for
    // the end of user information. For example, u:p@host/a?x=1 is cut to u:p@host/a, the last '@'
    // before the path is at 3, and erasing four characters leaves host/a. An '@' in the path
    // stays.
    std::string cut = url.substr(0, url.find_first_of("?#"));
    size_t hostStart = cut.find("://");
    hostStart = hostStart == std::string::npos ? 0 : hostStart + 3;
    size_t hostEnd = cut.find('/', hostStart);
    size_t at = cut.rfind('@', hostEnd == std::string::npos ? cut.size() : hostEnd);
    if (at != std::string::npos && at >= hostStart) cut.erase(hostStart, at + 1 - hostStart);
    return cut;
}

long timeoutMs(float seconds) {
    // Written as a negated comparison so that NaN is caught here along with zero and negative
    // values.
    if (!(seconds > 0)) return 0;  // curl: no limit
    // The cap of one day gives 86,400,000 ms, which fits even a 32-bit long; 2.5 seconds becomes
    // 2500.
    return std::lround(std::min(seconds, 86400.0f) * 1000.0f);
}

}  // namespace

// What the worker needs of a request, copied at send time so the two threads share nothing.
struct HttpJob {
    uint64_t id = 0;
    HttpRequest::Type type = HttpRequest::Type::GET;
    std::string url;
    std::vector<std::string> headers;
    std::vector<char> body;
    long timeoutMs = 0;
    std::string caBundlePath;
    size_t maxBody = 0;
    size_t bodyPrefix = 0;  // 0: the whole body
};

struct HttpResult {
    bool succeeded = false;
    long responseCode = 0;
    std::vector<std::string> headers;
    std::vector<char> body;
    std::string error;
    bool bodyTooLarge = false;
    bool prefixRead = false;  // the transfer was ended once the wanted prefix had arrived
};

// One transfer in the worker: the easy handle and everything whose address curl keeps.
struct HttpTransfer {
    explicit HttpTransfer(HttpJob&& job_) : job(std::move(job_)) {}
    ~HttpTransfer() {
        // The handle must have left the multi handle by now; runWorker removes it before it lets
        // go of a transfer.
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headerList);
    }

    HttpJob job;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    HttpResult result;
};

namespace {

// Returning less than was given aborts the transfer.
size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<HttpTransfer*>(user);
    std::vector<char>& body = transfer->result.body;
    const size_t length = size * count;
    if (const size_t prefix = transfer->job.bodyPrefix; prefix > 0 && length >= prefix - body.size()) {
        body.insert(body.end(), data, data + (prefix - body.size()));
        transfer->result.prefixRead = true;
        return 0;
    }
    if (length > transfer->job.maxBody - body.size()) {
        transfer->result.bodyTooLarge = true;
        return 0;
    }
    body.insert(body.end(), data, data + length);
    return length;
}

size_t onHeader(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<HttpTransfer*>(user);
    // curl passes a header line with its length and no terminating zero, so the string must be
    // built from both.
    std::string line(data, size * count);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    // A status line starts a new response (after "100 Continue", say): keep only the last one's.
    if (line.compare(0, 5, "HTTP/") == 0) {
        transfer->result.headers.clear();
    } else if (!line.empty()) {
        transfer->result.headers.push_back(std::move(line));
    }
    return size * count;
}

bool configure(HttpTransfer& transfer) {
    CURL* easy = curl_easy_init();
    if (!easy) return false;
    transfer.easy = easy;
    const HttpJob& job = transfer.job;

    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    curl_easy_setopt(easy, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!job.caBundlePath.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, job.caBundlePath.c_str());
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, job.timeoutMs);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, job.timeoutMs);
    // A declared length past the limit fails before any of the body is read, unless only a
    // prefix is wanted.
    if (job.bodyPrefix == 0)
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job.maxBody));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);

    for (const std::string& header : job.headers) {
        curl_slist* grown = curl_slist_append(transfer.headerList, header.c_str());
        if (!grown) return false;
        transfer.headerList = grown;
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headerList);

    if (job.type == HttpRequest::Type::GET) {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else {
        if (job.type != HttpRequest::Type::POST) {
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, methodName(job.type));
        }
        // A body (even an empty one) is sent for POST and PUT; DELETE sends one only if given.
        if (job.type != HttpRequest::Type::DELETE || !job.body.empty()) {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, job.body.data());
        }
    }
    return true;
}

void finish(HttpTransfer& transfer, CURLcode code) {
    HttpResult& result = transfer.result;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &result.responseCode);
    if (result.bodyTooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        result.succeeded = false;
        result.body.clear();
        result.error = "response body larger than " + std::to_string(transfer.job.maxBody) + " bytes";
    } else if (code != CURLE_OK && !(result.prefixRead && code == CURLE_WRITE_ERROR)) {
        result.succeeded = false;
        result.error = transfer.errorBuffer[0] ? transfer.errorBuffer : curl_easy_strerror(code);
    } else if (result.responseCode < 200 || result.responseCode > 299) {
        result.succeeded = false;
        result.error = "HTTP status " + std::to_string(result.responseCode);
    } else {
        result.succeeded = true;
    }
    if (!result.succeeded) {
        log("HttpClient: %s %s failed: %s", methodName(transfer.job.type),
            loggableUrl(transfer.job.url).c_str(), result.error.c_str());
    }
}

}  // namespace

HttpClient* HttpClient::getInstance() {
    HttpClient*& instance = instanceSlot();
    if (!instance) instance = new HttpClient();
    return instance;
}

// Deleting waits for the worker to end, and callbacks of requests still in flight are not called.
// Does nothing when there is no client.
void HttpClient::destroyInstance() {
    HttpClient*& instance = instanceSlot();
    HttpClient* dying = instance;
    instance = nullptr;  // queued responses of this instance now find no client and are dropped
    delete dying;
}

HttpClient::HttpClient() : m_serial(nextSerial()) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    // The multi handle must exist before the thread starts, since the worker uses it at once.
    m_multi = curl_multi_init();
    curl_multi_setopt(static_cast<CURLM*>(m_multi), CURLMOPT_MAX_TOTAL_CONNECTIONS, 16L);
    m_worker = std::thread([this] { runWorker(); });
}

HttpClient::~HttpClient() {
    {
        // The lock covers just the flag: the worker needs the same mutex to see it, so holding it
        // through join would deadlock.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    curl_multi_wakeup(static_cast<CURLM*>(m_multi));
    m_worker.join();
    // Must follow join, because until then the worker still uses the handle and removes its
    // transfers from it.
    curl_multi_cleanup(static_cast<CURLM*>(m_multi));
    // Requests that were never delivered still hold the reference taken in send.
    for (auto& entry : m_inFlight) entry.second->release();
    curl_global_cleanup();
}

void HttpClient::send(HttpRequest* request) {
    if (!request) return;
    request->retain();
    HttpJob job;
    job.id = m_nextJobId++;
    job.type = request->getRequestType();
    job.url = request->getUrl();
    job.headers = request->getHeaders();
    job.body = request->getRequestData();
    job.timeoutMs = timeoutMs(request->getTimeout());
    job.caBundlePath = m_caBundlePath;
    job.maxBody = m_maxResponseBody;
    job.bodyPrefix = std::min(request->getBodyPrefix(), m_maxResponseBody);
    m_inFlight[job.id] = request;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_newJobs.push_back(std::move(job));
    }
    curl_multi_wakeup(static_cast<CURLM*>(m_multi));
}

void HttpClient::runWorker() {
    CURLM* multi = static_cast<CURLM*>(m_multi);
    std::map<CURL*, std::unique_ptr<HttpTransfer>> running;
    // The posted tasks capture this copy instead of the client, which may be gone when they run.
    // The serial also keeps a late result from reaching a newer client whose job ids could be the
    // same.
    const uint64_t serial = m_serial;

    auto post = [serial](uint64_t id, HttpResult result) {
        // Sharing the result spares copies of the body when the task is copied, and gives deliver
        // an object it may move from.
        auto shared = std::make_shared<HttpResult>(std::move(result));
        MainThreadQueue::getInstance()->post([serial, id, shared] {
            HttpClient* client = instanceSlot();
            if (client && client->m_serial == serial) client->deliver(id, *shared);
        });
    };

    for (;;) {
        std::vector<HttpJob> jobs;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Jobs still queued are dropped here, and the running transfers are abandoned below.
            if (m_stopping) break;
            jobs.swap(m_newJobs);
        }
        for (HttpJob& job : jobs) {
            auto transfer = std::make_unique<HttpTransfer>(std::move(job));
            if (!configure(*transfer) || curl_multi_add_handle(multi, transfer->easy) != CURLM_OK) {
                HttpResult failed;
                failed.error = "could not set up the transfer";
                post(transfer->job.id, std::move(failed));
                continue;
            }
            CURL* easy = transfer->easy;
            running[easy] = std::move(transfer);
        }

        int stillRunning = 0;
        curl_multi_perform(multi, &stillRunning);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            CURL* easy = message->easy_handle;
            // Read before the handle is removed, since removal makes the message invalid.
            CURLcode code = message->data.result;
            auto found = running.find(easy);
            curl_multi_remove_handle(multi, easy);
            if (found == running.end()) continue;
            finish(*found->second, code);
            post(found->second->job.id, std::move(found->second->result));
            running.erase(found);
        }
        // Sleeps until there is socket activity, a wakeup or one second has passed.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }

    // Handles must leave the multi handle before the map's destructor cleans them up.
    for (auto& entry : running) curl_multi_remove_handle(multi, entry.first);
}

// Runs on the main thread. The entry is erased before the callback, so a request is delivered at
// most once and the callback may send again.
void HttpClient::deliver(uint64_t id, HttpResult& result) {
    auto found = m_inFlight.find(id);
    if (found == m_inFlight.end()) return;
    HttpRequest* request = found->second;
    m_inFlight.erase(found);

    // The response takes its own reference first; releasing ours before that could free the
    // request.
    auto* response = new HttpResponse(request);
    request->release();  // the response holds it now
    response->setSucceed(result.succeeded);
    response->setResponseCode(result.responseCode);
    response->setResponseHeaders(std::move(result.headers));
    response->setResponseData(std::move(result.body));
    response->setErrorBuffer(std::move(result.error));

    // The callback may destroy this client; nothing below touches it.
    HttpRequest::Callback callback = request->getCallback();
    if (callback) callback(this, response);
    response->release();
}

}  // namespace engine

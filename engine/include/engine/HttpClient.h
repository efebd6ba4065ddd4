// Sends HTTP and HTTPS requests on a worker thread and hands each response back on the main
// thread, through the main-thread queue (so in step 2 of the frame that follows its arrival).
//
// One worker runs every transfer at once on libcurl's multi interface, so a slow server never
// holds up another request. TLS peers and host names are always verified; `setCABundlePath`
// names the certificates to trust instead of the system's (tests use a self-made one). Only
// http and https URLs are fetched, and redirects are not followed. No header value and no
// query string is ever logged: a failure is logged with the URL cut before its query.
//
// A response body longer than the maximum (8 MiB unless set) fails its request as soon as the
// excess arrives, declared or chunked: no body, and the error "response body larger than N
// bytes". A game's replies are a few kilobytes; the limit keeps a broken or hostile server from
// filling memory.
//
// `destroyInstance` aborts what is in flight, joins the worker and releases the requests it held;
// responses already queued for the main thread are dropped without their callbacks.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/HttpRequest.h"

namespace engine {

// The worker's copy of a request and what it found out (defined with the client's code).
struct HttpJob;
struct HttpResult;

class HttpClient {
public:
    static HttpClient* getInstance();
    static void destroyInstance();

    // Main thread. Retains the request until its callback has run; a null request is ignored.
    void send(HttpRequest* request);

    // Certificates to trust, as a PEM file; "" trusts the system's store. Applies to later sends.
    void setCABundlePath(const std::string& path) { m_caBundlePath = path; }
    const std::string& getCABundlePath() const { return m_caBundlePath; }

    static constexpr size_t DEFAULT_MAX_RESPONSE_BODY = 8u << 20;
    // The longest response body accepted, in bytes (at least 1). Applies to later sends.
    void setMaxResponseBodySize(size_t bytes) { m_maxResponseBody = bytes > 0 ? bytes : 1; }
    size_t getMaxResponseBodySize() const { return m_maxResponseBody; }

    // Requests sent whose callbacks have not run yet.
    size_t getInFlightCount() const { return m_inFlight.size(); }

private:
    HttpClient();
    ~HttpClient();

    void runWorker();
    void deliver(uint64_t id, HttpResult& result);

    std::string m_caBundlePath;
    size_t m_maxResponseBody = DEFAULT_MAX_RESPONSE_BODY;
    uint64_t m_serial;  // tells this instance's queued responses from a destroyed one's
    uint64_t m_nextJobId = 1;
    std::map<uint64_t, HttpRequest*> m_inFlight;  // main thread only

    std::mutex m_mutex;  // guards the two below
    std::vector<HttpJob> m_newJobs;
    bool m_stopping = false;
    void* m_multi = nullptr;  // the CURLM handle, kept out of this header
    std::thread m_worker;
};

}  // namespace engine

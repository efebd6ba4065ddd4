// A response keeps its request alive so callbacks can read the tag and the URL.
#include "engine/HttpResponse.h"

namespace engine {

HttpResponse::HttpResponse(HttpRequest* request) : m_request(request) {
    if (m_request) m_request->retain();
}

HttpResponse::~HttpResponse() {
    if (m_request) m_request->release();
}

}  // namespace engine

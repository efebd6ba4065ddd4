// The cloud save client: requests, the flow of save and restore, and the messages.
#include "services/Parse.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "core/GameMgr.h"
#include "core/SavedKeys.h"
#include "core/Settings.h"
#include "core/ShopCatalog.h"
#include "engine/HttpClient.h"
#include "engine/HttpResponse.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/MessageBox.h"
#include "services/CloudReply.h"
#include "services/SessionToken.h"
#include "tools/GameImport.h"
#include "tools/Resets.h"

// Chooses the branch in onisItemExist. It is set when a flow starts and left alone by login and
// registration, so the user's wish survives the detour through the form.
bool Parse::RESTORE = false;
std::string Parse::myUserId;
std::string Parse::myToken;

namespace {

constexpr const char* kLoginPath = "1/login";
constexpr const char* kMePath = "1/users/me";
constexpr const char* kUsersPath = "1/users";
constexpr const char* kItemsPath = "1/classes/Items";

using Members = std::initializer_list<std::pair<const char*, const std::string*>>;

// The pairs point at the caller's strings, which have to live until the writing is done.
void writeMembers(rapidjson::Writer<rapidjson::StringBuffer>& writer, Members members) {
    for (const auto& [name, value] : members) {
        writer.Key(name);
        writer.String(value->data(), static_cast<rapidjson::SizeType>(value->size()));
    }
}

// A JSON object of string members in the given order; the writer escapes quotes, backslashes
// and control characters.
std::string jsonObject(Members members) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writeMembers(writer, members);
    writer.EndObject();
    // Zero bytes inside values have been escaped by now, so the text from GetString ends where the
    // JSON ends.
    return buffer.GetString();
}

// The create body: the record, then an access list of read and write for its owner only.
std::string createBody(const std::string& userId, const CloudRecord& record) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writeMembers(writer, {{"userId", &userId},
                          {"items", &record.items},
                          {"gold", &record.gold},
                          {"gamelevel", &record.gamelevel},
                          {"exp", &record.exp},
                          {"ads", &record.ads}});
    // For the user u1 this adds "ACL":{"u1":{"read":true,"write":true},"*":{}}. The star stands
    // for everyone, and its empty object gives no rights.
    writer.Key("ACL");
    writer.StartObject();
    writer.Key(userId.data(), static_cast<rapidjson::SizeType>(userId.size()));
    writer.StartObject();
    writer.Key("read");
    writer.Bool(true);
    writer.Key("write");
    writer.Bool(true);
    writer.EndObject();
    writer.Key("*");
    writer.StartObject();
    writer.EndObject();
    writer.EndObject();
    writer.EndObject();
    return buffer.GetString();
}

std::string recordBody(const CloudRecord& record) {
    return jsonObject({{"items", &record.items},
                       {"gold", &record.gold},
                       {"gamelevel", &record.gamelevel},
                       {"exp", &record.exp},
                       {"ads", &record.ads}});
}

// The endpoint without a trailing "/", or "" when it is not an https:// one.
std::string httpsEndpoint() {
    std::string endpoint = Settings::get(settings::kCloudEndpoint);
    while (!endpoint.empty() && endpoint.back() == '/') endpoint.pop_back();
    if (endpoint.rfind("https://", 0) != 0) {
        engine::log("cloud: the endpoint setting %s is not an https:// address; nothing is sent",
                    settings::kCloudEndpoint.key);
        return "";
    }
    return endpoint;
}

float timeoutSeconds() {
    // Text without a leading number reads as 0 and, like a negative value, gives way to the
    // default; "12s" reads as 12.
    const float seconds = std::strtof(Settings::get(settings::kCloudTimeoutSeconds).c_str(), nullptr);
    return seconds > 0 ? seconds : std::strtof(settings::kCloudTimeoutSeconds.defaultValue, nullptr);
}

void message(const char* text, const char* title) {
    engine::MessageBox(text, title);
}

void closeDialog() {
    if (const GameImport& game = gameImport(); game.closeAccountDialog) game.closeAccountDialog();
}

// The record to restore or update among the query's results: the newest by "updatedAt"
// (timestamps in one ISO 8601 form, so they order as texts); the first of equals.
const rapidjson::Value* newestRecord(const rapidjson::Value& results) {
    const rapidjson::Value* newest = nullptr;
    std::string newestTime;
    for (const rapidjson::Value& result : results.GetArray()) {
        // A record without the time reads as the empty text, so a dated one replaces it and it can
        // win just when no record is dated. The result points into the reply's document and is
        // valid as long as the reply is. An empty array gives null.
        std::string time;
        CloudReply::readString(result, "updatedAt", time);
        if (!newest || time > newestTime) {
            newest = &result;
            newestTime = time;
        }
    }
    return newest;
}

bool readRecord(const rapidjson::Value& result, CloudRecord& record) {
    // The chain stops at the first member that is missing or not a string and leaves the record
    // partly filled, so callers may use it just after true.
    return CloudReply::readString(result, "items", record.items) &&
           CloudReply::readString(result, "gold", record.gold) &&
           CloudReply::readString(result, "gamelevel", record.gamelevel) &&
           CloudReply::readString(result, "exp", record.exp) &&
           CloudReply::readString(result, "ads", record.ads);
}

// Overwrites the secret before letting it go, so it does not linger in freed memory.
void forget(std::string& secret) {
    std::fill(secret.begin(), secret.end(), '\0');
    secret.clear();
}

}  // namespace

Parse* Parse::s_instance = nullptr;
unsigned Parse::s_flows = 0;
const ResetRegistration instanceReset("Parse", ResetStage::Services, &Parse::destroyInstance);

Parse* Parse::getInstance() {
    if (!s_instance) s_instance = new Parse();
    return s_instance;
}

void Parse::destroyInstance() {
    delete s_instance;
    // From here on deliver finds no instance and drops late replies. The statics below outlive the
    // object, so they are reset by hand.
    s_instance = nullptr;
    RESTORE = false;
    myUserId.clear();
    myToken.clear();
}

// --- flows -------------------------------------------------------------------------------------

void Parse::saveItems() {
    m_flow = ++s_flows;
    RESTORE = false;
    // The stored token is tried first; the form is shown when the reply brings no session.
    isLoggedIn(SessionToken::load());
}

void Parse::restore() {
    // The new number makes open requests of an earlier flow stale. This matters because RESTORE is
    // shared: a late query reply of a save would otherwise be handled as a restore.
    m_flow = ++s_flows;
    RESTORE = true;
    isLoggedIn(SessionToken::load());
}

void Parse::showForm() {
    if (const GameImport& game = gameImport(); game.showAccountForm) game.showAccountForm();
}

bool Parse::keepSession(const CloudReply& reply) {
    std::string userId;
    std::string token;
    // Both values are read and checked before either static is written, so a bad reply leaves the
    // earlier session whole.
    if (!reply.succeeded() || !CloudReply::readString(reply.object(), "objectId", userId) ||
        !CloudReply::readString(reply.object(), "sessionToken", token) || userId.empty() || token.empty()) {
        return false;
    }
    myUserId = userId;
    myToken = token;
    return true;
}

void Parse::rememberLogin() {
    GameMgr::setUserName(m_userName);
    if (!SessionToken::save(myToken)) engine::log("cloud: the session is kept for this run only");
}

void Parse::onisLoggedIn(const CloudReply& reply) {
    if (!keepSession(reply)) {
        // A refused session is the ordinary way to the form; an answer that cannot be read is
        // said to be one, so the player knows the form is not all that went wrong.
        if (reply.answered()) message(kQueryFailedText, kLoginFailedTitle);
        showForm();
        return;
    }
    isItemExist(myToken, myUserId);
}

void Parse::onuserLogin(const CloudReply& reply) {
    if (keepSession(reply)) {
        rememberLogin();
        isItemExist(myToken, myUserId);
        return;
    }
    message(kLoginFailedText, reply.succeeded() ? kWrongPasswordTitle : kLoginFailedTitle);
    showForm();
}

void Parse::onuserRegister(const CloudReply& reply) {
    if (!keepSession(reply)) {
        message(kSaveFailedText, kErrorTitle);
        showForm();  // for another try: the form was taken away while the sign-up was out
        return;
    }
    rememberLogin();
    message(kRegisteredText, kRegisteredTitle);
    isItemExist(myToken, myUserId);
}

void Parse::onisItemExist(const CloudReply& reply) {
    const rapidjson::Value* results =
        reply.succeeded() ? CloudReply::readArray(reply.object(), "results") : nullptr;
    // Results that are not all records make the whole reply unreadable.
    if (results &&
        !std::all_of(results->Begin(), results->End(), [](const auto& r) { return r.IsObject(); })) {
        results = nullptr;
    }
    // An empty array is a good answer and gives a null record; a null results pointer is a failed
    // query.
    const rapidjson::Value* record = results ? newestRecord(*results) : nullptr;
    CloudRecord downloaded;
    std::string objectId;
    // A restore needs the five texts, a save just the id. A record whose gold is the number 150
    // instead of the text "150" can therefore be updated but not restored.
    const bool readable = !record || (RESTORE ? readRecord(*record, downloaded)
                                              : CloudReply::readString(*record, "objectId", objectId));
    if (!results || !readable) {
        message(kQueryFailedText, kQueryFailedTitle);
        closeDialog();
        return;
    }

    if (RESTORE) {
        if (record) {
            getItemsfromServer(downloaded);
            message(kRestoredText, kRestoredTitle);
        } else {
            message(kNoRecordText, kNoRecordTitle);
        }
        closeDialog();
    } else if (record) {
        updateItems(myToken, objectId, currentRecord());
    } else {
        createItems(myToken, myUserId, currentRecord());
    }
}

void Parse::onResponse(const CloudReply& reply) {
    if (reply.succeeded()) {
        message(kSavedText, kSavedTitle);
    } else {
        message(kSaveFailedText, kErrorTitle);
    }
    closeDialog();
}

// --- requests ----------------------------------------------------------------------------------

void Parse::deliver(unsigned flow, Handler handler, const engine::HttpResponse* response) {
    // Looked up here rather than captured by the request, so a reply that comes after
    // destroyInstance finds null instead of a deleted object. The flow number sorts out replies
    // that a newer save or restore has overtaken. A null response becomes an empty reply.
    Parse* parse = s_instance;
    if (!parse || flow != parse->m_flow) return;
    (parse->*handler)(CloudReply(response));
}

void Parse::send(engine::HttpRequest::Type type, const std::string& path, const std::string* sessionToken,
                 bool jsonContent, const std::string& body, Handler handler) {
    const std::string endpoint = httpsEndpoint();
    if (endpoint.empty()) {
        // Answered like a request the network refused, on a later frame as a reply would be.
        engine::MainThreadQueue::getInstance()->post(
            [handler, flow = m_flow] { deliver(flow, handler, nullptr); });
        return;
    }

    std::vector<std::string> headers;
    // Login and registration pass null, as they have no session yet. An empty token is still sent,
    // and the server's answer decides.
    if (sessionToken) headers.push_back("X-Parse-Session-Token: " + *sessionToken);
    headers.push_back("X-Parse-Application-Id: " + Settings::get(settings::kCloudApplicationId));
    headers.push_back("X-Parse-REST-API-Key: " + Settings::get(settings::kCloudRestKey));
    if (jsonContent) headers.push_back("Content-Type: application/json");

    auto* request = engine::HttpRequest::create();
    request->setRequestType(type);
    request->setUrl(endpoint + "/" + path);
    request->setHeaders(headers);
    if (!body.empty()) request->setRequestData(body.data(), body.size());
    request->setTimeout(timeoutSeconds());
    // The flow number is copied now, at sending; read later, m_flow would match itself and let
    // stale replies through.
    request->setResponseCallback(
        [handler, flow = m_flow](engine::HttpClient*, engine::HttpResponse* response) {
            deliver(flow, handler, response);
        });

    engine::HttpClient* client = engine::HttpClient::getInstance();
    client->setCABundlePath(Settings::get(settings::kCaBundle));
    client->send(request);
}

void Parse::isLoggedIn(const std::string& token) {
    send(engine::HttpRequest::Type::GET, kMePath, &token, false, "", &Parse::onisLoggedIn);
}

void Parse::userLogin(const std::string& name, const std::string& password) {
    m_userName = name;
    m_password = password;
    send(engine::HttpRequest::Type::POST, kLoginPath, nullptr, true,
         jsonObject({{"username", &m_userName}, {"password", &m_password}}), &Parse::onuserLogin);
    // The body was built before send ran, so the member is no longer needed. m_userName stays,
    // because rememberLogin stores it when the reply arrives.
    forget(m_password);
}

void Parse::userRegister(const std::string& name, const std::string& password) {
    m_userName = name;
    m_password = password;
    send(engine::HttpRequest::Type::POST, kUsersPath, nullptr, true,
         jsonObject({{"username", &m_userName}, {"password", &m_password}, {"email", &m_userName}}),
         &Parse::onuserRegister);
    forget(m_password);
}

void Parse::isItemExist(const std::string& token, const std::string& userId) {
    // For the id ab the filter is {"userId":"ab"}, which urlencode turns into
    // %7b%22userId%22%3a%22ab%22%7d.
    const std::string where = jsonObject({{"userId", &userId}});
    send(engine::HttpRequest::Type::GET, std::string(kItemsPath) + "?where=" + urlencode(where), &token, true,
         "", &Parse::onisItemExist);
}

void Parse::updateItems(const std::string& token, const std::string& objectId, const CloudRecord& record) {
    // The id comes from the server: encoded, it cannot reach another path.
    send(engine::HttpRequest::Type::PUT, std::string(kItemsPath) + "/" + urlencode(objectId), &token, true,
         recordBody(record), &Parse::onResponse);
}

void Parse::createItems(const std::string& token, const std::string& userId, const CloudRecord& record) {
    send(engine::HttpRequest::Type::POST, kItemsPath, &token, true, createBody(userId, record),
         &Parse::onResponse);
}

// --- values ------------------------------------------------------------------------------------

std::string Parse::urlencode(const std::string& text) {
    std::string encoded;
    for (unsigned char byte : text) {
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved) {
            encoded += static_cast<char>(byte);
        } else {
            char escaped[4];
            // Three characters and the closing zero fill the four bytes exactly. The byte is
            // unsigned, so 0xe4 gives %e4; a negative signed one would be widened to eight digits.
            std::snprintf(escaped, sizeof escaped, "%%%02x", byte);
            encoded += escaped;
        }
    }
    return encoded;
}

CloudRecord Parse::currentRecord() {
    CloudRecord record;
    record.items = getItems();
    // Numbers are sent as texts, since readRecord accepts nothing else on the way back. With 150
    // gold and getForeverLife true, the record holds gold "150" and ads "1".
    record.gold = std::to_string(SavedKeys::gold.get());
    record.gamelevel = std::to_string(SavedKeys::gameLevel.get());
    record.exp = std::to_string(SavedKeys::experience.get());
    record.ads = std::to_string(GameMgr::getForeverLife() ? 1 : 0);
    return record;
}

std::string Parse::getItems() {
    return ShopCatalog::getIsBuy();
}

void Parse::getItemsfromServer(const CloudRecord& record) {
    if (!ShopCatalog::saveIsBuy(record.items, record.gold, record.gamelevel, record.exp, record.ads))
        engine::log("Parse: the restored record could not be stored; the device's progress is kept");
}

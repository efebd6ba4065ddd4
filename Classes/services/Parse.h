// The cloud save client: saves the owned items, gold, highest cleared level, experience and the
// unlimited-lives flag to the REST backend (Parse conventions, version 1) and restores them,
// driving the account dialog (`Login`) on the way.
//
// A flow (`saveItems` from the shop, `restore` from the title) first checks the stored session
// token; when there is none or the backend refuses it, the dialog shows its form, whose login or
// sign-up continues the same flow. Then the one record of the account is looked up:
//  - restore: the record's texts are written to the saved progress (`Store::saveIsBuy`), then
//    "Restore success", or "No purcahsed items found" without a record;
//  - save: the record is updated, or created when there is none, and the result is announced
//    only once the backend has answered: "Your purchased items saved to the Cloud" on success,
//    "Failed to save to the Cloud" otherwise.
// Every path ends in a message box and closes the dialog, or brings the form back; a failed
// record query closes it after "Connection failed", and every request gives up after the
// "cloud.timeout_seconds" setting, so the dialog is never left waiting.
//
// Where the account may own several records (written before the backend bound each record to
// its owner), the newest by "updatedAt" is the one restored or updated.
//
// Requests: HTTPS to the "cloud.endpoint" setting only (an endpoint that is not https:// is
// refused, since a password and a session token travel with the requests), trusting the
// "net.ca_bundle" setting's certificates, with the application id and REST key of the settings
// (no built-in key). Log-in is a POST with a JSON body, so the password never appears in a URL.
// The session token lives in `SessionToken`, never in the key-value store; the password is kept
// only until the request carrying it is made. Neither is ever written to the log.
//
// Replies are read through `CloudReply`: a malformed one is treated like an empty one.
#pragma once

#include <string>

#include "engine/HttpRequest.h"

class CloudReply;
namespace engine {
class HttpResponse;
}

// The five texts of a cloud record.
struct CloudRecord {
    std::string items;      // the owned-item list, ids joined by ","
    std::string gold;       // decimal
    std::string gamelevel;  // decimal, "-1" before any level was cleared
    std::string exp;        // decimal
    std::string ads;        // "1" with unlimited lives, else "0"
};

class Parse {
public:
    static Parse* getInstance();
    // Forgets the instance and the kept login (a fresh start for tests); replies still on their
    // way are dropped.
    static void destroyInstance();

    // --- flows -----------------------------------------------------------------------------
    void saveItems();
    void restore();
    // The form's requests, with what the player typed.
    void userLogin(const std::string& name, const std::string& password);
    void userRegister(const std::string& name, const std::string& password);
    // The player closed the dialog: replies still on their way are dropped unread, so a closed
    // dialog neither writes progress nor shows messages later. The dialog calls it as it goes.
    void abandonFlow() { m_flow = ++s_flows; }

    // --- the requests, each answered by its handler below ------------------------------------
    void isLoggedIn(const std::string& token);
    void isItemExist(const std::string& token, const std::string& userId);
    void updateItems(const std::string& token, const std::string& objectId, const CloudRecord& record);
    void createItems(const std::string& token, const std::string& userId, const CloudRecord& record);

    // Every byte but A-Z a-z 0-9 - . _ ~ as "%" and two lower-case hex digits.
    static std::string urlencode(const std::string& text);

    // The record as the device holds it now.
    static CloudRecord currentRecord();
    // The owned-item list (`Store::getIsBuy`).
    static std::string getItems();
    // Writes a downloaded record to the saved progress (`Store::saveIsBuy`).
    static void getItemsfromServer(const CloudRecord& record);

    const std::string& getUserNameParse() const { return m_userName; }
    void init() {}

    // True while the running flow is a restore; kept until the next flow starts, so a login
    // retried from the form continues the flow that opened it.
    static bool RESTORE;
    // The logged-in user's "objectId" and "sessionToken", kept for the rest of the process.
    static std::string myUserId;
    static std::string myToken;

    // Message boxes: texts and titles.
    static constexpr const char* kLoginFailedText = "Login failed, please try again";
    static constexpr const char* kWrongPasswordTitle = "Wrong username or password";
    static constexpr const char* kLoginFailedTitle = "Login failed";
    static constexpr const char* kSaveFailedText = "Failed to save to the Cloud";
    static constexpr const char* kErrorTitle = "Error";
    static constexpr const char* kRegisteredText = "Register successfully";
    static constexpr const char* kRegisteredTitle = "Success";
    static constexpr const char* kRestoredText = "Restore success";
    static constexpr const char* kRestoredTitle = "Restore success";
    static constexpr const char* kSavedText = "Your purchased items saved to the Cloud";
    static constexpr const char* kSavedTitle = "Successfully Saved";
    static constexpr const char* kNoRecordText = "No purcahsed items found";
    static constexpr const char* kNoRecordTitle = "Restore Failed";
    static constexpr const char* kQueryFailedText = "Connection failed";
    static constexpr const char* kQueryFailedTitle = "Item Query Error";

private:
    using Handler = void (Parse::*)(const CloudReply& reply);

    Parse() : m_flow(++s_flows) {}

    void onisLoggedIn(const CloudReply& reply);
    void onuserLogin(const CloudReply& reply);
    void onuserRegister(const CloudReply& reply);
    void onisItemExist(const CloudReply& reply);
    // Create and update alike.
    void onResponse(const CloudReply& reply);

    // Takes "objectId" and "sessionToken" of a user reply; false when either is missing.
    static bool keepSession(const CloudReply& reply);
    // The logged-in account's name and token go to the device; then the record is looked up.
    void rememberLogin();
    static void showForm();

    // Hands a reply (null: none) to its handler, unless its flow is over.
    static void deliver(unsigned flow, Handler handler, const engine::HttpResponse* response);
    // Sends to endpoint + "/" + path, the session header first when `sessionToken` is given.
    void send(engine::HttpRequest::Type type, const std::string& path, const std::string* sessionToken,
              bool jsonContent, const std::string& body, Handler handler);

    std::string m_userName;
    std::string m_password;  // only until the request that carries it is made
    // Replies carry the number of the flow that sent them and are dropped once another one runs;
    // numbers are never reused, not even by a new instance.
    unsigned m_flow = 0;
    static unsigned s_flows;
    static Parse* s_instance;
};

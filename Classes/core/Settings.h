// Values a person or a test sets from outside the game: the cloud endpoint and its keys, the
// CA bundle to trust, the ad-configuration server. Each is declared once below with its
// file key, its environment override and its default (the model is a console variable: one
// declaration, one default, looked up by that declaration everywhere).
//
// Where a value comes from, first match wins:
//   1. the environment variable named in the declaration, when set (even to "");
//   2. the line "key = value" in "settings.ini" in the writable folder ('#' starts a comment,
//      blank lines are skipped, surrounding spaces are trimmed, the last line for a key wins);
//   3. the declaration's default.
// The file is read on first use and again after reload(). Values marked secret are never
// written to the log by this class, and callers must not log them either.
#pragma once

#include <map>
#include <string>

struct SettingDecl {
    const char* key;
    const char* environment;
    const char* defaultValue;
    bool secret;
};

namespace settings {
// The cloud save backend: the REST endpoint ending before "/1/..." (e.g.
// "https://127.0.0.1:1337"), its application id and REST key. Empty: cloud save is off.
inline constexpr SettingDecl kCloudEndpoint{"cloud.endpoint", "LANTERN_CLOUD_ENDPOINT", "", false};
inline constexpr SettingDecl kCloudApplicationId{"cloud.application_id", "LANTERN_CLOUD_APP_ID", "", true};
inline constexpr SettingDecl kCloudRestKey{"cloud.rest_key", "LANTERN_CLOUD_REST_KEY", "", true};
// How many seconds one cloud request may take, connecting included, before it counts as failed.
inline constexpr SettingDecl kCloudTimeoutSeconds{"cloud.timeout_seconds", "LANTERN_CLOUD_TIMEOUT", "15",
                                                  false};
// A PEM file of certificates to trust for HTTPS, besides none else; empty: the system store.
inline constexpr SettingDecl kCaBundle{"net.ca_bundle", "LANTERN_CA_BUNDLE", "", false};
// The content server the remote ad configuration is fetched from ("http://host:port");
// empty: no request is made and the built-in intervals stay.
inline constexpr SettingDecl kAdConfigServer{"ads.config_server", "LANTERN_AD_CONFIG_SERVER", "", false};
// The longest HTTP response body accepted, in bytes; a longer one fails its request. The
// game's replies (saves, the ad configuration) are a few kilobytes.
inline constexpr SettingDecl kHttpMaxResponseBody{"net.max_response_body", "LANTERN_HTTP_MAX_RESPONSE_BODY",
                                                  "8388608", false};
// Seconds the ad-configuration request may take, connecting included; past it the built-in
// intervals stay. Not a positive number: the default.
inline constexpr SettingDecl kAdConfigTimeout{"ads.config_timeout", "LANTERN_AD_CONFIG_TIMEOUT", "10", false};
}  // namespace settings

class Settings {
public:
    static constexpr const char* FILE_NAME = "settings.ini";

    static std::string get(const SettingDecl& setting);
    // The value as a whole number of at least 1; anything else is logged and the default used.
    static size_t getCount(const SettingDecl& setting);
    // Forgets what was read, so the next get reads the file again (tests, a changed file).
    static void reload();

private:
    static const std::map<std::string, std::string>& fileValues();
};

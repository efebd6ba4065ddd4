/*
 * Runs the scripted server as a child process and exchanges files with it in a temporary folder:
 * replies.json carries the replies to it, requests.jsonl brings back what it received. start makes
 * the certificate, writes the replies, launches the script and reads the port from its output, so
 * endpoint is meaningful only after start returned true. Each reply call rewrites the whole table.
 */
#include "FakeCloudServer.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <strings.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace test_support {

std::string ReceivedRequest::header(const std::string& name) const {
    for (const auto& [key, value] : headers) {
        // HTTP header names do not depend on case, so the client's spelling must not matter.
        if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
    }
    return "";
}

bool FakeCloudServer::start() {
    if (m_folder.path().empty()) return false;
    if (!makeSelfSignedCertificate(certificatePath(), m_folder.path() + "key.pem", "127.0.0.1",
                                   "IP:127.0.0.1")) {
        return false;
    }
    // Written before the launch, so the file is there when the server starts, even with no reply
    // set.
    writeReplies();
    const std::string script = std::string(LANTERN_FIXTURES_DIR) + "/net/parse_fake.py";
    if (!m_process.start({"python3", script, "--cert", certificatePath(), "--key",
                          m_folder.path() + "key.pem", "--state", m_folder.path()})) {
        return false;
    }
    // The first line the server prints is its port. When none comes within ten seconds, atoi turns
    // "" into 0 and start reports failure.
    m_port = std::atoi(
        m_process.waitForLine([](const std::string&) { return true; }, std::chrono::seconds(10)).c_str());
    return m_port > 0;
}

std::string FakeCloudServer::endpoint() const {
    return "https://127.0.0.1:" + std::to_string(m_port);
}

void FakeCloudServer::reply(const std::string& methodAndPath, std::vector<FakeReply> replies) {
    for (auto& entry : m_replies) {
        if (entry.first == methodAndPath) {
            // The new list takes the place of the old one and is not appended, which also keeps
            // each key single in the JSON object.
            entry.second = std::move(replies);
            writeReplies();
            return;
        }
    }
    m_replies.emplace_back(methodAndPath, std::move(replies));
    writeReplies();
}

void FakeCloudServer::writeReplies() const {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    for (const auto& [key, replies] : m_replies) {
        writer.Key(key.c_str());
        writer.StartArray();
        for (const FakeReply& r : replies) {
            writer.StartObject();
            writer.Key("status");
            writer.Int(r.status);
            writer.Key("body");
            // The length is passed along, so a body holding a zero byte is not cut short there.
            writer.String(r.body.c_str(), static_cast<rapidjson::SizeType>(r.body.size()));
            writer.Key("repeat");
            writer.Int(r.repeat);
            writer.Key("delay_ms");
            writer.Int(r.delayMs);
            writer.EndObject();
        }
        writer.EndArray();
    }
    writer.EndObject();
    // Written aside and renamed, so the server never reads half a file.
    m_folder.write("replies.json.tmp", buffer.GetString());
    std::rename((m_folder.path() + "replies.json.tmp").c_str(), (m_folder.path() + "replies.json").c_str());
}

std::vector<ReceivedRequest> FakeCloudServer::requests() const {
    std::vector<ReceivedRequest> received;
    std::istringstream lines(m_folder.read("requests.jsonl"));
    std::string line;
    while (std::getline(lines, line)) {
        rapidjson::Document record;
        record.Parse(line.c_str());
        // A line that does not parse, such as one still being written, is passed over.
        if (record.HasParseError() || !record.IsObject()) continue;
        ReceivedRequest request;
        request.method = record["method"].GetString();
        request.target = record["target"].GetString();
        // The server keeps each byte as one character (latin-1); back to bytes.
        const rapidjson::Value& body = record["body"];
        const std::string latin1(body.GetString(), body.GetStringLength());
        for (size_t i = 0; i < latin1.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(latin1[i]);
            if (c < 0x80) {
                request.body += static_cast<char>(c);
            } else if (i + 1 < latin1.size()) {
                // Joins the two UTF-8 bytes of one character: 0xC3 0xA9 gives (0x03 << 6) | 0x29 =
                // 0xE9, the byte received. The ++i steps over the second of them.
                request.body += static_cast<char>(((c & 0x1f) << 6) | (latin1[++i] & 0x3f));
            }
        }
        for (const rapidjson::Value& header : record["headers"].GetArray()) {
            request.headers.emplace_back(header[0].GetString(), header[1].GetString());
        }
        received.push_back(std::move(request));
    }
    return received;
}

}  // namespace test_support

/*
 * Moves a save between its sealed file, its JSON text and its packed text, one command per
 * conversion, plus a check that a file loads. Each command first reads its whole input through
 * ReadFile under a byte limit and converts it in memory, and it writes only after that, so refused
 * input leaves the output path untouched. ReadFile and WriteFile report their own failures and
 * return false, which leaves the caller just the exit code to choose.
 */
#include "state/SaveTool.h"

#include <ostream>

#include "engine/JsonGuard.h"
#include "engine/JsonGuardError.h"
#include "engine/WholeFile.h"
#include "state/AtomicFileWriter.h"
#include "state/ClassPackager.h"
#include "state/MainSave.h"
#include "state/RecordJson.h"
#include "state/SaveFileCodec.h"
#include "state/SaveFileError.h"

namespace fry {

SaveTool::SaveTool(std::string password, std::ostream& out, std::ostream& err, std::istream& in)
    : password_(std::move(password)), out_(out), err_(err), in_(in) {}

// Replaces content on success. After a refusal it may hold part of the input, so callers stop on
// false.
bool SaveTool::ReadFile(const std::string& path, std::string& content, std::size_t maxBytes) {
    if (path == "-") {
        content.clear();
        char buffer[65536];
        // A short last read sets the fail state but still delivers bytes, so gcount decides
        // whether the loop goes on. With 70000 bytes the reads give 65536, then 4464 with the
        // stream already failed, then 0, which ends it.
        while (in_.read(buffer, sizeof buffer) || in_.gcount() > 0) {
            content.append(buffer, static_cast<std::size_t>(in_.gcount()));
            // Checked after every chunk, so an endless pipe is cut off at most one buffer past the
            // limit. Exactly maxBytes is still accepted.
            if (content.size() > maxBytes) {
                err_ << "standard input holds more than " << maxBytes << " bytes, more than the file may\n";
                return false;
            }
        }
        return true;
    }
    try {
        content = WholeFile::Read(path, maxBytes);
        return true;
    } catch (const WholeFile::Error& e) {
        err_ << e.what() << "\n";
        return false;
    }
}

bool SaveTool::WriteFile(const std::string& path, const std::string& content) {
    try {
        AtomicFileWriter::Write(path, content);
        return true;
    } catch (const std::exception& e) {
        err_ << e.what() << "\n";
        return false;
    }
}

int SaveTool::Decode(const std::string& savePath) {
    std::string content;
    if (!ReadFile(savePath, content, SaveFileCodec::kMaxFileBytes)) {
        return 1;
    }
    try {
        // No newline is added, unlike in Pack and Unpack, so the output holds nothing but the
        // stored text.
        out_ << SaveFileCodec::OpenText(content, password_);
        return 0;
    } catch (const SaveFileError& e) {
        err_ << savePath << ": " << e.what() << "\n";
        return 1;
    }
}

int SaveTool::Encode(const std::string& jsonPath, const std::string& savePath) {
    std::string content;
    if (!ReadFile(jsonPath, content, SaveFileCodec::kJsonLimits.maxBytes)) {
        return 1;
    }
    nlohmann::ordered_json json;
    try {
        // ordered_json keeps the keys in the order the input has them.
        json = JsonGuard::Parse<nlohmann::ordered_json>(content, SaveFileCodec::kJsonLimits);
    } catch (const JsonGuardError& e) {
        err_ << jsonPath << ": " << e.what() << "\n";
        return 1;
    }
    // A bare array, string or number is valid JSON too, so the parse alone does not rule it out.
    // Whether the object's fields make a record is not tested here; Check does that.
    if (!json.is_object()) {
        err_ << jsonPath << ": the JSON is not an object (it is " << json.type_name() << ")\n";
        return 1;
    }
    // The parsed value is dumped again, so the sealed text is the record writer's form and not the
    // input's own bytes.
    if (!WriteFile(savePath, SaveFileCodec::Seal(RecordJson<MainSave>::Dump(json), password_))) {
        return 1;
    }
    return 0;
}

int SaveTool::Check(const std::string& savePath) {
    std::string content;
    if (!ReadFile(savePath, content, SaveFileCodec::kMaxFileBytes)) {
        return 1;
    }
    try {
        // Goes all the way to a MainSave, so a file that opens but whose JSON does not fit the
        // record fails here as well.
        const MainSave record = RecordJson<MainSave>::FromJson(SaveFileCodec::Open(content, password_));
        out_ << savePath << ": loads as a record (shop \"" << record.shopName.Get() << "\", gold "
             << RecordJson<MainSave>::Dump(record.gold.Get()) << ", date " << record.inGameDate.Get()
             << ")\n";
        return 0;
    } catch (const std::exception& e) {
        out_ << savePath << ": does not load: " << e.what() << "\n";
        return 1;
    }
}

int SaveTool::Pack(const std::string& savePath, const std::string& textPath) {
    std::string content;
    if (!ReadFile(savePath, content, SaveFileCodec::kMaxFileBytes)) {
        return 1;
    }
    try {
        const MainSave record = RecordJson<MainSave>::FromJson(SaveFileCodec::Open(content, password_));
        const std::string packed = ClassPackager::ClassToStringOrNull(record);
        // The newline is for the terminal only; a file gets the packed text alone.
        if (textPath.empty()) {
            out_ << packed << "\n";
            return 0;
        }
        return WriteFile(textPath, packed) ? 0 : 2;
    } catch (const std::exception& e) {
        err_ << savePath << ": " << e.what() << "\n";
        return 1;
    }
}

int SaveTool::Unpack(const std::string& textPath, const std::string& savePath) {
    std::string content;
    if (!ReadFile(textPath, content, SaveFileCodec::kMaxFileBytes)) {
        return 1;
    }
    // Pack ends its printed text with a newline and editors may add one, so line ends are stripped
    // before parsing: "abc\r\n" becomes "abc".
    while (!content.empty() && (content.back() == '\n' || content.back() == '\r')) {
        content.pop_back();
    }
    const auto record = ClassPackager::GetClassFromStringOrNull<MainSave>(content);
    if (!record) {
        err_ << textPath << ": not a packed record (the text is malformed)\n";
        return 1;
    }
    // Made before the output is chosen, so printing and sealing use the same text.
    std::string json;
    try {
        json = RecordJson<MainSave>::ToText(*record);
    } catch (const RecordJsonError& e) {
        err_ << textPath << ": " << e.what() << "\n";
        return 1;
    }
    if (savePath.empty()) {
        out_ << json << "\n";
        return 0;
    }
    return WriteFile(savePath, SaveFileCodec::Seal(json, password_)) ? 0 : 2;
}

}  // namespace fry

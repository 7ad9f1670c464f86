/*
 * Reads and writes property lists, choosing the reader from the first bytes of the input. Binary
 * input is detected on the raw bytes. Text is converted to UTF-8 and trimmed, then sent to the
 * XML, JSON or OpenStep reader, with a JSON retry when OpenStep fails on a text that starts with
 * "{". Strings tables reuse this detection but fall back to the strings-file reader. Writing
 * dispatches on the requested format to libplist, the OpenStep writer or the JSON writer.
 */
#include "core/XAPropertyList.h"

#include "core/XABinaryPropertyListChecker.h"
#include "core/XAJSON.h"
#include "core/XALibplistBridge.h"
#include "core/XAOpenStepReader.h"
#include "core/XAOpenStepWriter.h"
#include "core/XAPaths.h"
#include "core/XAPropertyListText.h"
#include "core/XAXMLPropertyListChecker.h"

namespace {

// ---------------------------------------------------------------------------------------------------------
// Reading by format

// Each reader checks its input before libplist sees it: libplist explains no failure and trusts what it is given.
std::optional<XAValue> readXMLPropertyList(std::string_view text, const std::string &sourceName, XAError *error) {
    if (!XACheckXMLPropertyList(text, sourceName, error)) {
        return std::nullopt;
    }
    return XAValueFromLibplistXML(text, sourceName, error);
}

std::optional<XAValue> readBinaryPropertyList(std::string_view bytes, const std::string &sourceName, XAError *error) {
    if (!XACheckBinaryPropertyList(bytes, sourceName, error)) {
        return std::nullopt;
    }
    return XAValueFromLibplistBinary(bytes, sourceName, error);
}

// ---------------------------------------------------------------------------------------------------------
// Format detection

std::string_view withoutLeadingBlanks(std::string_view text) {
    std::size_t start = text.find_first_not_of(" \t\r\n");
    // A text of blanks only becomes empty, which then falls through to the OpenStep reader.
    return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

bool looksLikeXML(std::string_view text) {
    return text.starts_with("<?xml") || text.starts_with("<plist") || text.starts_with("<!DOCTYPE") ||
           text.starts_with("<!--");
}

} // namespace

std::optional<XAValue> XAPropertyListFromData(std::string_view bytes, const std::string &sourceName, XAError *error,
                                              XAPropertyListFormat *formatOut) {
    auto report = [&](XAPropertyListFormat format) {
        if (formatOut) {
            *formatOut = format;
        }
    };
    // Tested on the raw bytes, before any text conversion, since a binary list is no text.
    if (bytes.starts_with("bplist")) {
        report(XAPropertyListFormat::Binary);
        return readBinaryPropertyList(bytes, sourceName, error);
    }
    std::string converted;
    // The view may point into converted, which holds the UTF-8 form of UTF-16 input, so converted
    // must live as long as text is used.
    std::string_view text = withoutLeadingBlanks(XAPropertyListTextAsUTF8(bytes, converted));
    if (looksLikeXML(text)) {
        report(XAPropertyListFormat::XML);
        return readXMLPropertyList(text, sourceName, error);
    }
    if (text.starts_with("[")) { // never OpenStep, whose arrays use parentheses
        report(XAPropertyListFormat::JSON);
        return XAValueFromJSON(text, false, sourceName, error);
    }
    report(XAPropertyListFormat::OpenStep);
    XAError openStepError;
    // The OpenStep reader gets the original bytes rather than the trimmed UTF-8 view.
    std::optional<XAValue> value =
        XAOpenStepReader::read(bytes, sourceName, XAOpenStepReadMode::PropertyList, &openStepError);
    if (!value && text.starts_with("{")) {
        // The JSON attempt reports no error; when it fails too, the caller gets the OpenStep
        // error, and formatOut stays OpenStep.
        if (auto json = XAValueFromJSON(text, false, sourceName, nullptr)) {
            report(XAPropertyListFormat::JSON);
            return json;
        }
    }
    if (!value && error) {
        *error = openStepError;
    }
    return value;
}

std::optional<XAValue> XAStringsTableFromData(std::string_view bytes, const std::string &sourceName, XAError *error) {
    std::string converted;
    // Only binary and XML input go through the general reader; OpenStep-looking text goes straight
    // to the strings-file reader below.
    if (bytes.starts_with("bplist") || looksLikeXML(withoutLeadingBlanks(XAPropertyListTextAsUTF8(bytes, converted)))) {
        XAError listError;
        std::optional<XAValue> list = XAPropertyListFromData(bytes, sourceName, &listError);
        if (list && list->isDictionary()) {
            return list;
        }
        // A list that reads but holds no dictionary skips this and is read again as a strings
        // file, whose error names the line.
        if (!list) {
            if (error) {
                *error = listError;
            }
            return std::nullopt;
        }
    }
    return XAOpenStepReader::read(bytes, sourceName, XAOpenStepReadMode::StringsFile, error);
}

std::optional<XAValue> XAPropertyListFromFile(const std::string &path, XAError *error, XAPropertyListFormat *formatOut,
                                              const XAFileKind &kind) {
    std::optional<std::string> bytes = XAContentsOfFile(path, error, kind);
    if (!bytes) {
        return std::nullopt;
    }
    return XAPropertyListFromData(*bytes, path, error, formatOut);
}

std::optional<std::string> XAXMLPropertyListData(const XAValue &value, XAError *error) {
    return XALibplistXMLData(value, error);
}

std::optional<std::string> XABinaryPropertyListData(const XAValue &value, XAError *error) {
    return XALibplistBinaryData(value, error);
}

std::optional<std::string> XAOpenStepPropertyListData(const XAValue &value, XAError *error) {
    return XAOpenStepWriter::write(value, error);
}

std::optional<std::string> XAPropertyListData(const XAValue &value, XAPropertyListFormat format, XAError *error) {
    switch (format) {
    case XAPropertyListFormat::OpenStep:
        return XAOpenStepPropertyListData(value, error);
    case XAPropertyListFormat::XML:
        return XAXMLPropertyListData(value, error);
    case XAPropertyListFormat::Binary:
        return XABinaryPropertyListData(value, error);
    case XAPropertyListFormat::JSON:
        return XAJSONString(value, true);
    }
    // Reached only for a format value outside the four enumerators.
    XASetError(error, "unknown property-list format");
    return std::nullopt;
}

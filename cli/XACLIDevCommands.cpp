/*
 * Runs the developer commands whose names start with "dev_". XACLIRunDevCommand looks the command
 * word up in a table and calls its handler with the parsed environment, and each handler returns
 * the process exit status. Most handlers read the shared rule registry and write JSON, HTML or
 * plain lines to stdout. The rule and tag JSON leave out experimental entries, while the
 * hidden-rules list shows the rules that are not public or are experimental. The spell-check
 * command filters its input with XACLISpellCheckCandidateWords before asking two spell checkers,
 * and dev_dump passes its raw arguments on to the Clang AST dump.
 */
#include "cli/XACLIDevCommands.h"

#include "cli/XACLICurrentPrinter.h"
#include "codemodel/XAClangASTDump.h"
#include "codemodel/XATranslationUnit.h"
#include "config/XAConfiguration.h"
#include "core/XACLIToolScript.h"
#include "core/XAControlCharacterEscaping.h"
#include "core/XAJSON.h"
#include "core/XALog.h"
#include "core/XAPaths.h"
#include "core/XAString.h"
#include "engine/XARulePage.h"
#include "engine/XARuleRegistry.h"
#include "engine/XARuleTags.h"
#include "project/XASpellChecker.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <unistd.h>

#include <unicode/uchar.h>

namespace {

constexpr const char *kToolName = XACLIToolName;

// A missing text becomes an empty string rather than null, so every rule object has a string
// there.
XAValue textOrEmpty(const std::optional<XAXMLString> &text) { return text ? text->htmlString() : std::string(); }

// allowedValues keeps the option's own order, and each value, like the default, goes through
// valueAsJSONValue to take the option's JSON type. A missing default becomes an empty string.
XAValue jsonOfOption(const XARuleOption &option) {
    XAValue::Array allowedValues;
    for (const XAOptionValue &value : option.allowedValues()) {
        allowedValues.emplace_back(option.valueAsJSONValue(value));
    }
    return XADictionary{
        {"name", option.longName()},
        {"description", option.optionDescription()},
        {"info", option.optionInfo().value_or("")},
        {"defaultValue", option.defaultValue() ? option.valueAsJSONValue(*option.defaultValue()) : std::string()},
        {"valueType", option.valueTypeDisplayName()},
        {"allowedValues", allowedValues},
    };
}

XAValue jsonOfRule(const XARuleDescriptor &rule) {
    XAValue::Array tags(rule.tags.begin(), rule.tags.end());
    // The primary tag is the first tag other than "Recommended": tags ["Recommended", "Style"]
    // give "Style", and a rule whose only tag is "Recommended" gets an empty string.
    const auto primaryTag =
        std::find_if(rule.tags.begin(), rule.tags.end(), [](const std::string &tag) { return tag != "Recommended"; });
    XAValue::Array links;
    for (const XAExternalLink &link : rule.externalLinks) {
        links.emplace_back(XADictionary{{"title", link.linkTitle}, {"url", link.URL.value_or("")}});
    }
    XAValue::Array options;
    // Options of all groups are flattened into one list; the group's short name does not appear in
    // the JSON.
    for (const XARuleOptionGroup &group : rule.optionGroups) {
        for (const XARuleOption &option : group.options) {
            options.push_back(jsonOfOption(option));
        }
    }
    // An unconditionally applied rule gets a null applicationConditionDescription, not an empty
    // string.
    return XADictionary{
        {"name", rule.ruleName.htmlString()},
        {"shortName", rule.shortName},
        {"description", rule.ruleDescription.htmlString()},
        {"warning", textOrEmpty(rule.ruleWarning)},
        {"tags", tags},
        {"primaryTag", primaryTag != rule.tags.end() ? *primaryTag : std::string()},
        {"applicationConditionDescription",
         rule.isConditionallyApplied() ? XAValue(rule.applicationConditionDescription()) : XAValue()},
        {"externalLinks", links},
        {"options", options},
    };
}

bool isExperimental(const XARuleDescriptor &rule) {
    return std::find(rule.tags.begin(), rule.tags.end(), XARuleTagExperimental) != rule.tags.end();
}

int printRuleJSON(const XACLIEnvironment &) {
    XAValue::Array rules;
    const XARuleRegistry &registry = XARuleRegistry::shared();
    // Names without a descriptor are skipped, as are experimental rules; the status is always 0.
    for (const std::string &shortName : registry.allPublicRuleShortNames()) {
        const XARuleDescriptor *rule = registry.ruleWithShortName(shortName);
        if (rule && !isExperimental(*rule)) {
            rules.push_back(jsonOfRule(*rule));
        }
    }
    XAWriteToStdout(XAJSONString(rules, false) + "\n");
    return 0;
}

int printRuleTagsJSON(const XACLIEnvironment &) {
    XAValue::Array tags;
    for (const std::string &tag : XARulePublicTagNames()) {
        // The experimental tag is left out, matching printRuleJSON; a tag without a description
        // gets an empty one.
        if (tag != XARuleTagExperimental) {
            tags.emplace_back(XADictionary{{"name", tag}, {"description", XARuleDescriptionForTag(tag).value_or("")}});
        }
    }
    XAWriteToStdout(XAJSONString(tags, false) + "\n");
    return 0;
}

int printHiddenRules(const XACLIEnvironment &) {
    std::string text;
    for (const XARuleDescriptor *rule : XARuleRegistry::shared().allRules()) {
        // Lists what the rule JSON leaves out: each rule that is not public or carries the
        // experimental tag, as a "shortName: name" line.
        if (!rule->isPublic || isExperimental(*rule)) {
            text += rule->shortName + ": " + rule->ruleName.plainString() + "\n";
        }
    }
    XAWriteToStdout(text);
    return 0;
}

int printDefaultWarningFlags(const XACLIEnvironment &) {
    std::string text;
    for (const std::string &flag : XAClangWarningFlagsEnabledByDefault()) {
        text += flag + "\n";
    }
    XAWriteToStdout(text);
    return 0;
}

int installCLITools(const XACLIEnvironment &) {
    const std::string folder = XACLIToolsInstallFolder();
    const std::string path = xa_stringByAppendingPathComponent(folder, kToolName);
    // Anything already at the path, file or not, stops the install with status 1, so an existing
    // entry is not overwritten by this command.
    if (access(path.c_str(), F_OK) == 0) {
        XAWriteToStderr("Already installed: " + path + "\n");
        return 1;
    }
    XAError error;
    if (!installCLIToolScript(folder, kToolName, &error)) {
        XAWriteToStderr("Error: " + error.message + "\n");
        return 1;
    }
    XAWriteToStdout("Successfully installed " + path + "\n");
    return 0;
}

int spellCheck(const XACLIEnvironment &environment) {
    std::string text;
    // Each positional argument is read as a file and the contents are joined with no separator; a
    // file that cannot be read adds nothing.
    for (const std::string &path : environment.args().positionalArgs()) {
        text += XAContentsOfFile(path, nullptr).value_or("");
    }
    // The input count is of lines before filtering and goes to stderr with the summary, so stdout
    // carries only the unknown words and can be redirected on its own.
    const size_t inputCount = xa_lines(text).size();
    const std::vector<std::string> words = XACLISpellCheckCandidateWords(text);
    std::vector<std::string> notFound;
    XASpellChecker &checker =
        XASpellChecker::spellCheckerForCurrentThreadWithLanguage(XASpellChecker::kEnglishLanguage);
    for (const std::string &word : words) {
        // A word is reported only when both the thread's English checker and
        // xa_wordIsSpelledCorrectlyInEnglish reject it.
        if (!checker.isSpelledCorrectly(word) && !xa_wordIsSpelledCorrectlyInEnglish(word)) {
            notFound.push_back(word);
        }
    }
    XAWriteToStdout(xa_componentsJoinedByString(notFound, "\n") + "\n");
    XAWriteToStderr("Total " + std::to_string(inputCount) + " words input, " + std::to_string(words.size()) +
                    " after filtering, " + std::to_string(notFound.size()) + " not found\n");
    return 0;
}

int dumpTranslationUnit(const XACLIEnvironment &environment, const std::string &programName) {
    // The file follows the command word; the raw arguments after it are its compiler arguments.
    const std::vector<std::string> &raw = environment.args().rawArgs();
    // For `dev_dump a.m -DX -I inc`, raw[1] is "a.m" and the compiler receives ["-DX", "-I",
    // "inc"]. Fewer than two entries print the short usage and give status 1.
    if (raw.size() < 2) {
        XACLICurrentPrinter()->printShortUsage(programName);
        return 1;
    }
    const std::vector<std::string> compilerArguments(raw.begin() + 2, raw.end());
    // Whether stdout is a terminal is passed on to the dump, whose status is returned as is.
    return XAClangASTDump(raw[1], compilerArguments, environment.args().boolValueOfNamedArg(XAConfiguration::kVerbose),
                          isatty(STDOUT_FILENO) != 0);
}

bool isAllAlphanumeric(const std::string &word) {
    // Decodes one code point at a time; an invalid UTF-8 sequence or any character ICU does not
    // class as a letter or digit rejects the word. An empty word passes.
    for (size_t offset = 0; offset < word.size();) {
        const XAUTF8Char character = XADecodeUTF8(word, offset);
        if (!character.valid || !u_isalnum(static_cast<UChar32>(character.codePoint))) {
            return false;
        }
        offset += character.length;
    }
    return true;
}

bool hasExcludedPrefix(const std::string &word) {
    // A plain prefix match, so whole words are hit too: "press", "submit" and "metal" are excluded
    // as well as compounds.
    static constexpr const char *kPrefixes[] = {"pre", "post", "sub", "super", "meta", "multi"};
    return std::any_of(std::begin(kPrefixes), std::end(kPrefixes),
                       [&](const char *prefix) { return word.starts_with(prefix); });
}

// The page of the rule named by the last positional argument; an unknown or missing name is reported, with status 1.
int printRuleHTML(const XACLIEnvironment &environment) {
    const std::vector<std::string> &positionals = environment.args().positionalArgs();
    // Only the last positional is used, index 0 being the command word; with no word after the
    // command the name is empty and goes to the lookup as such.
    const std::string name = positionals.size() > 1 ? positionals.back() : std::string();
    const XARuleDescriptor *rule = XARuleRegistry::shared().ruleWithShortName(name);
    if (!rule) {
        // The name comes from the command line and is escaped before it is echoed to the terminal.
        XAWriteToStderr("Unknown rule name: " + xa_stringByEscapingControlCharacters(name) + "\n");
        return 1;
    }
    XAWriteToStdout(XARuleHTMLDescriptionPage(*rule) + "\n");
    return 0;
}

} // namespace

std::vector<std::string> XACLISpellCheckCandidateWords(const std::string &wordListText) {
    // The set both removes duplicates and sorts: the lines "  Hello", "hello", "ab" and "pre-set"
    // give ["hello"], since "ab" is too short and "pre-set" has a hyphen.
    std::set<std::string> words;
    for (const std::string &line : xa_lines(wordListText)) {
        const std::string word = xa_trimmed(xa_lowercased(line));
        // Length is counted in UTF-16 units after lowercasing and trimming, so three units is the
        // least that passes.
        if (xa_utf16Length(word) >= 3 && isAllAlphanumeric(word) && !hasExcludedPrefix(word)) {
            words.insert(word);
        }
    }
    return std::vector<std::string>(words.begin(), words.end());
}

int XACLIRunDevCommand(const XACLIEnvironment &environment, const std::string &programName) {
    // The table is built on each call. dev_dump's lambda captures programName by reference, which
    // holds because the table lives only within this call. The two Clang printers use the comma
    // operator to return 0 after printing.
    const std::map<std::string, std::function<int(const XACLIEnvironment &)>> commands = {
        {"dev_rulejson", printRuleJSON},
        {"dev_rulehtml", printRuleHTML},
        {"dev_ruletagsjson", printRuleTagsJSON},
        {"dev_clang_diags", [](const XACLIEnvironment &) { return XAPrintAllClangDiagnostics(), 0; }},
        {"dev_clang_diag_groups", [](const XACLIEnvironment &) { return XAPrintAllClangDiagnosticGroups(), 0; }},
        {"dev_clang_diags_default", printDefaultWarningFlags},
        {"dev_hiddenrules", printHiddenRules},
        {"dev_install_cli_tools", installCLITools},
        {"dev_spellcheck", spellCheck},
        {"dev_dump", [&](const XACLIEnvironment &env) { return dumpTranslationUnit(env, programName); }},
    };
    const std::string command = environment.args().command().value_or("");
    const auto found = commands.find(command);
    if (found == commands.end()) {
        // The lookup is exact, case included; an unknown word is escaped before echoing and gives
        // status 1.
        XAWriteToStderr("Unknown dev command: " + xa_stringByEscapingControlCharacters(command) + "\n");
        return 1;
    }
    return found->second(environment);
}

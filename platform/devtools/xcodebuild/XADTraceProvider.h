#pragma once

// DTrace provider definitions (`.d` files of a Sources phase) and the C header that `dtrace -h` makes of them, which
// Xcode writes into the derived files folder for the sources to import by the definition's name.
//
// A definition declares providers, each with its probes and their argument types:
//
//     provider xyz_signal {
//         probe received(int, char *);
//         probe queue__drained();
//     };
//
// The header gives each probe a macro that fires it and one that tells whether it is enabled, named after the provider
// and the probe in upper case, a double underscore of the probe's name becoming one: XYZ_SIGNAL_RECEIVED(arg0, arg1),
// XYZ_SIGNAL_RECEIVED_ENABLED(), XYZ_SIGNAL_QUEUE_DRAINED(). Nothing links against the stand-in's header, so a probe's
// macro only evaluates its arguments (the code that passes them uses them, as it does with the real header) and the
// enabled test is false. What else a definition holds (types, translators, inline constants, pragmas) is skipped.

#include <optional>
#include <string>
#include <vector>

struct XADTraceProbe {
    std::string name;                   // as declared: "queue__drained"
    std::vector<std::string> arguments; // the argument types as written, blanks collapsed; none for "()" and "(void)"

    bool operator==(const XADTraceProbe &) const = default;
};

struct XADTraceProvider {
    std::string name;
    std::vector<XADTraceProbe> probes;

    bool operator==(const XADTraceProvider &) const = default;
};

// Reads the providers of a definition's text; no value, and the reason (with its line) in `error`, when the text
// declares no provider or a provider that is not well formed.
std::optional<std::vector<XADTraceProvider>> XAReadDTraceProviders(const std::string &text, std::string *error);

// The macro that fires the probe: "XYZ_SIGNAL_QUEUE_DRAINED".
std::string XADTraceProbeMacroName(const std::string &provider, const std::string &probe);

// The header named `headerName` ("XYZSignalProvider.h") for the providers.
std::string XADTraceProviderHeader(const std::vector<XADTraceProvider> &providers, const std::string &headerName);

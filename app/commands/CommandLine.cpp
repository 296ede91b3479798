/*
 * Turns a command's declaration into its parser and its help texts. Parse, UsageLine and PrintHelp
 * take their flags from FlagsOf, so the flags that are accepted and those that are documented stay
 * the same. Parse checks each value and then stores it as text in CommandArgs; the getters convert
 * that text when asked and rely on the earlier check. The first mistake ends the parse with one
 * complaint and the usage line.
 */
#include "commands/CommandLine.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "commands/ParseNumber.h"

namespace OrcaWorks::TrailKnot::App {

namespace {

const FlagSpec DATA_DIR_FLAG{"--data-dir", FlagSpec::Kind::Text, "DIR",
                             "keep the save and preferences in DIR (also: TRAILKNOT_DATA_DIR)"};

std::string Decimal(double number) {
    std::ostringstream text;
    text << std::setprecision(12) << number;
    return text.str();
}

// "a whole number from 0 to 100", for help lines and complaints.
std::string RangeText(const FlagSpec& flag) {
    switch (flag.kind) {
        case FlagSpec::Kind::Whole: return "a whole number from " + Decimal(flag.min) + " to " + Decimal(flag.max);
        case FlagSpec::Kind::Number: return "a number from " + Decimal(flag.min) + " to " + Decimal(flag.max);
        case FlagSpec::Kind::Text:
        case FlagSpec::Kind::Switch: break;
    }
    return "a value";
}

// Limits are stored as double, so those of a Whole flag must fit an int for the casts. A Whole or
// Number flag declared without limits has 0 and 0, and then no value but 0 can pass.
bool ValueFits(const FlagSpec& flag, const std::string& value) {
    switch (flag.kind) {
        case FlagSpec::Kind::Whole:
            return ParseNumber<int>(value, static_cast<int>(flag.min), static_cast<int>(flag.max)).has_value();
        case FlagSpec::Kind::Number: return ParseNumber<double>(value, flag.min, flag.max).has_value();
        case FlagSpec::Kind::Text:
        case FlagSpec::Kind::Switch: break;
    }
    return !value.empty();
}

// A lone "-" is an operand, while "-5" in a word's place counts as a flag. Parse does not ask this
// of a flag's value, so a negative number can follow a flag whose range allows it.
bool IsFlag(const std::string& word) { return word.size() > 1 && word.starts_with('-'); }

}  // namespace

// Nothing means the flag was not given; a switch that was given yields an empty text.
std::optional<std::string> CommandArgs::Text(const std::string& flag) const {
    const auto found = values.find(flag);
    if (found == values.end()) return std::nullopt;
    return found->second;
}

// std::stoi throws on text that is no number, so a value stored with Set by anything but Parse
// must already be a valid int.
int CommandArgs::Whole(const std::string& flag, int fallback) const {
    const auto found = values.find(flag);
    return found == values.end() ? fallback : std::stoi(found->second);
}

double CommandArgs::Number(const std::string& flag, double fallback) const {
    const auto found = values.find(flag);
    return found == values.end() ? fallback : std::stod(found->second);
}

std::vector<FlagSpec> CommandLine::FlagsOf(const CommandEntry& entry) {
    std::vector<FlagSpec> flags = entry.flags;
    if (entry.bootsGame) flags.push_back(DATA_DIR_FLAG);
    return flags;
}

std::optional<CommandArgs> CommandLine::Parse(const CommandEntry& entry, const std::vector<std::string>& words,
                                              std::ostream& err) {
    const auto refuse = [&](const std::string& what) {
        err << "trailknot " << entry.name << ": " << what << '\n' << UsageLine(entry) << '\n';
        return std::nullopt;
    };
    const std::vector<FlagSpec> flags = FlagsOf(entry);
    CommandArgs args;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == HELP_FLAG || word == "-h") {
            // A fresh CommandArgs drops whatever was read so far, and the check for a missing
            // operand is skipped, so callers have to look for HELP_FLAG before they use the
            // operands.
            CommandArgs help;
            help.Set(HELP_FLAG, "");
            return help;
        }
        if (!IsFlag(word)) {
            if (entry.operand == nullptr) return refuse("unexpected word '" + word + "'");
            if (!args.operands.empty() && !entry.manyOperands)
                return refuse(std::string("one ") + entry.operand + " only, got '" + args.operands[0] + "' and '" +
                              word + "'");
            args.operands.push_back(word);
            continue;
        }
        // The whole word must match, so `--out=a.png` is an unknown flag; a value has to be the
        // next word.
        const auto flag = std::find_if(flags.begin(), flags.end(), [&](const FlagSpec& f) { return word == f.name; });
        if (flag == flags.end()) return refuse("unknown flag '" + word + "'");
        if (args.Has(word)) return refuse(word + " is given twice");
        if (flag->kind == FlagSpec::Kind::Switch) {
            args.Set(word, "");
            continue;
        }
        if (i + 1 == words.size()) return refuse(word + " needs a value");
        const std::string& value = words[++i];
        if (flag->kind == FlagSpec::Kind::Text && value.empty()) return refuse(word + " needs a value");
        if (!ValueFits(*flag, value)) {
            std::string what = word + " takes " + RangeText(*flag);
            what += ", not '" + value + "'";
            return refuse(what);
        }
        args.Set(word, value);
    }
    // Can be judged only after the last word, since operands may follow the flags.
    if (entry.operand != nullptr && args.operands.empty()) return refuse(std::string("missing ") + entry.operand);
    return args;
}

std::string CommandLine::UsageLine(const CommandEntry& entry) {
    std::string line = std::string("usage: trailknot ") + entry.name;
    if (entry.operand != nullptr) line += std::string(" ") + entry.operand + (entry.manyOperands ? "..." : "");
    for (const FlagSpec& flag : FlagsOf(entry))
        line +=
            std::string(" [") + flag.name + (flag.valueName != nullptr ? std::string(" ") + flag.valueName : "") + "]";
    return line;
}

void CommandLine::PrintHelp(const CommandEntry& entry, std::ostream& out) {
    out << UsageLine(entry) << "\n\n" << entry.summary << '\n';
    if (entry.details != nullptr) out << entry.details << '\n';
    const std::vector<FlagSpec> flags = FlagsOf(entry);
    if (flags.empty()) return;
    out << "\nFlags:\n";
    for (const FlagSpec& flag : flags) {
        // Joined into one string because setw pads only the next output: `  --out PATH` has 12
        // characters and is filled up to 24. A longer head is not cut, and the space after it
        // keeps it apart from the help.
        const std::string head =
            std::string("  ") + flag.name + (flag.valueName != nullptr ? std::string(" ") + flag.valueName : "");
        out << std::left << std::setw(24) << head << ' ' << flag.help;
        if (flag.kind == FlagSpec::Kind::Whole || flag.kind == FlagSpec::Kind::Number)
            out << " (" << RangeText(flag) << ")";
        out << '\n';
    }
    // Unlike setw, std::left stays in force on the stream, so right alignment is put back for
    // whoever writes next.
    out << std::right;
}

}  // namespace OrcaWorks::TrailKnot::App

// The values the save file holds, each keeping its type through a write and a read.
#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/storage/SaveRecord.h"

namespace OrcaWorks::Platform {

// A stack of class names, bottom first.
using SaveStack = std::vector<std::string>;

// int and double are distinct alternatives on purpose: an int stays an int and a double a double.
using SaveValue = std::variant<int, bool, double, std::string, SaveStack, SaveRecord>;

using SaveDictionary = std::map<std::string, SaveValue>;

}  // namespace OrcaWorks::Platform

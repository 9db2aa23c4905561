#pragma once
// The user's preferred languages as a POSIX system keeps them in the environment.
#include <string>

// The values of LANGUAGE (itself a list separated by ':'), LC_ALL, LC_MESSAGES and LANG,
// in this order, the set and non-empty ones joined by ':'. variable(name) is the value of
// the environment variable, nullptr when it is not set (std::getenv).
template <typename Variable>
std::string PreferredLanguagesFromEnvironment(Variable variable) {
  std::string list;
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = variable(name);
    if (value == nullptr || *value == 0) continue;
    if (!list.empty()) list += ':';
    list += value;
  }
  return list;
}

// The user's preferred languages: the locale variables of the environment, read once.
#include <cstdlib>
#include <string>

#include "platform/preferred_languages.h"
#include "screen/backend.h"

std::string_view PlatformPreferredLanguages() {
  static const std::string list = PreferredLanguagesFromEnvironment(std::getenv);
  return list;
}

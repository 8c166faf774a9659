#pragma once
// Puts a language into force for as long as the object lives, then the
// program's own Polish again. As a fixture's first base class it is in
// force before the fixture builds its windows.

#include "platform/Language.h"

namespace miotelnik::test {

class InLanguage {
public:
    explicit InLanguage(Language language) { useLanguage(language); }
    ~InLanguage() { useLanguage(Language::Polish); }
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;
};

struct InEnglish : InLanguage {
    InEnglish() : InLanguage(Language::English) {}
};

}  // namespace miotelnik::test

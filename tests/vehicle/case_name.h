#pragma once
// Names a parameterised test case after its `what` text (letters and digits kept, the rest '_'),
// and prints it as that text. A test file's anonymous namespace says `using vehicle_test::PrintTo;`
// so GoogleTest finds the printer for the case structs declared there.

#include <cctype>
#include <ostream>
#include <string>

namespace vehicle_test {

struct CaseName {
    template <class Info>
    std::string operator()(const Info& info) const {
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    }
};

template <class Case>
requires requires(const Case& c) {
    std::string(c.what);
}
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.what;
}

}  // namespace vehicle_test

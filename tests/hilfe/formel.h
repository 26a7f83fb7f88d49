// The arithmetic of a help page's worked examples, computed again from the
// inputs the page states: "2*(11.46+5)", "0.8^2/(2+0.8^2)", "J1(2.29)/2",
// "20*lg(0.969)", "cos(60°)".
//
//   numbers       with a decimal point: 0.8, 1e-3
//   operators     + - * / ^ and parentheses; ^ binds right, before a sign
//   constants     pi
//   °             after a value: degrees to radians, cos(60°)
//   functions     sqrt abs exp ln lg (base 10) sin cos tan (radians)
//                 asin acos atan (radians) grad (radians to degrees)
//                 J0 ... J9 (Bessel functions of the first kind)
//                 Jnull(n, k) the k-th positive zero of Jn: Jnull(0, 1) = 2.405
#pragma once

#include <optional>
#include <string>

namespace signalwerk::hilfetest {

// The value of `formel`, or nothing when it is not understood or not finite.
std::optional<double> formelwert(const std::string& formel);

} // namespace signalwerk::hilfetest

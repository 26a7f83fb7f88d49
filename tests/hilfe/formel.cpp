/*
 * Evaluates a short arithmetic formula text to a double by recursive descent. formelwert builds a
 * Leser over the text and asks it for the whole value. The call runs summe, produkt, vorzeichen,
 * grundwert and ohneEinheit, each level calling the one below for its operands. All these methods
 * share one read position and one error flag, and blanks are skipped before every token. Named
 * functions come from a table built on first use; Jnull is handled apart because it takes two
 * arguments.
 */
#include "tests/hilfe/formel.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

namespace signalwerk::hilfetest {

namespace {

const std::map<std::string, std::function<double(double)>>& funktionen() {
    // Built once on the first call; J0 to J9 are added by the loop beside the fixed entries.
    static const std::map<std::string, std::function<double(double)>> tabelle = [] {
        std::map<std::string, std::function<double(double)>> t = {
            {"sqrt", [](double x) { return std::sqrt(x); }},
            {"abs", [](double x) { return std::abs(x); }},
            {"exp", [](double x) { return std::exp(x); }},
            {"ln", [](double x) { return std::log(x); }},
            {"lg", [](double x) { return std::log10(x); }},
            {"sin", [](double x) { return std::sin(x); }},
            {"cos", [](double x) { return std::cos(x); }},
            {"tan", [](double x) { return std::tan(x); }},
            {"asin", [](double x) { return std::asin(x); }},
            {"acos", [](double x) { return std::acos(x); }},
            {"atan", [](double x) { return std::atan(x); }},
            {"grad", [](double x) { return x * 180.0 / M_PI; }},
        };
        for (int n = 0; n <= 9; ++n) {
            // std::cyl_bessel_j is called at |x|, and the result is negated for odd n because
            // odd-order J is an odd function: J1(-2) = -J1(2).
            t["J" + std::to_string(n)] = [n](double x) { return std::cyl_bessel_j(double(n), std::abs(x)) * (x < 0 && n % 2 ? -1.0 : 1.0); };
        }
        return t;
    }();
    return tabelle;
}

// The k-th positive zero of J_n, by Newton's method from McMahon's
// approximation (close enough for the first zeros of J0 ... J9).
double besselnullstelle(double n, double k) {
    // Only a whole n in 0..9 and a whole k in 1..20 are accepted. A NaN k from a missing second
    // argument fails k != floor(k), so it also ends here.
    if (n < 0 || n > 9 || k < 1 || k > 20 || n != std::floor(n) || k != std::floor(k)) {
        return NAN;
    }
    // Start value: for n = 0 and k = 1, beta = 0.75*pi ≈ 2.356 and x ≈ 2.356 + 1/18.85 ≈ 2.409,
    // which lies next to the zero 2.405 that Newton then refines.
    const double beta = (k + n / 2.0 - 0.25) * M_PI;
    double x = beta - (4.0 * n * n - 1.0) / (8.0 * beta);
    // A fixed 50 Newton steps with no stopping test; once x has converged, further steps change it
    // only by rounding.
    for (int schritt = 0; schritt < 50; ++schritt) {
        // J0' = -J1, Jn' = (Jn-1 - Jn+1)/2
        const double ableitung = n == 0 ? -std::cyl_bessel_j(1.0, x)
                                        : 0.5 * (std::cyl_bessel_j(n - 1.0, x) - std::cyl_bessel_j(n + 1.0, x));
        x -= std::cyl_bessel_j(n, x) / ableitung;
    }
    return x;
}

// Recursive descent over the text; `fehler` is set at the first thing not
// understood, and the value is then meaningless.
class Leser {
public:
    explicit Leser(const std::string& text) : t_(text) {}

    // Fails on any parse error, on characters left after the last term, or on a non-finite result.
    // For "2 3" the reader stops after 2 with "3" unread, and 1/0 or ln(0) are not finite.
    std::optional<double> ganz() {
        const double x = summe();
        leer();
        if (fehler_ || p_ != t_.size() || !std::isfinite(x)) {
            return std::nullopt;
        }
        return x;
    }

private:
    void leer() {
        while (p_ < t_.size() && t_[p_] == ' ') {
            ++p_;
        }
    }

    // Consumes `zeichen` only if it comes next after the blanks; on a mismatch the blanks stay
    // skipped and the position moves no further.
    bool nimm(const std::string& zeichen) {
        leer();
        if (t_.compare(p_, zeichen.size(), zeichen) == 0) {
            p_ += zeichen.size();
            return true;
        }
        return false;
    }

    // Lowest precedence, with + and - taken left to right, so 5-2-1 gives 2.
    double summe() {
        double x = produkt();
        while (!fehler_) {
            if (nimm("+")) {
                x += produkt();
            } else if (nimm("-")) {
                x -= produkt();
            } else {
                break;
            }
        }
        return x;
    }

    double produkt() {
        double x = vorzeichen();
        while (!fehler_) {
            if (nimm("*")) {
                x *= vorzeichen();
            } else if (nimm("/")) {
                x /= vorzeichen();
            } else {
                break;
            }
        }
        return x;
    }

    // A sign binds looser than ^, so -2^2 reads as -(2^2) = -4. The exponent is parsed here again,
    // so ^ groups to the right: 2^3^2 = 2^9 = 512.
    double vorzeichen() {
        if (nimm("-")) {
            return -vorzeichen();
        }
        if (nimm("+")) {
            return vorzeichen();
        }
        const double basis = grundwert();
        return nimm("^") ? std::pow(basis, vorzeichen()) : basis;
    }

    double grundwert() {
        double x = ohneEinheit();
        if (nimm("\xC2\xB0")) {
            x *= M_PI / 180.0;
        }
        return x;
    }

    double ohneEinheit() {
        leer();
        if (nimm("(")) {
            const double x = summe();
            return geschlossen(x);
        }
        // A number starts with a digit or a point, and strtod reads as far as it can, so 1e-3 and
        // .5 are each one number.
        if (p_ < t_.size() && (std::isdigit(static_cast<unsigned char>(t_[p_])) || t_[p_] == '.')) {
            char* ende = nullptr;
            const double x = std::strtod(t_.c_str() + p_, &ende);
            p_ = std::size_t(ende - t_.c_str());
            return x;
        }
        // Otherwise letters and digits form a name. An empty name, as at ")" or at the end of the
        // text, is not in the table and sets the error.
        std::string name;
        while (p_ < t_.size() && std::isalnum(static_cast<unsigned char>(t_[p_]))) {
            name += t_[p_++];
        }
        if (name == "pi") {
            return M_PI;
        }
        // Jnull takes two arguments split at a comma. Without the comma, k is NaN,
        // besselnullstelle returns NaN, and ganz rejects the result as not finite.
        if (name == "Jnull" && nimm("(")) {
            const double n = summe();
            const double k = nimm(",") ? summe() : NAN;
            return besselnullstelle(n, geschlossen(k));
        }
        const auto f = funktionen().find(name);
        if (f == funktionen().end() || !nimm("(")) {
            fehler_ = true;
            return 0.0;
        }
        const double x = summe();
        return f->second(geschlossen(x));
    }

    // Demands the closing parenthesis. The value is passed through either way, and the error flag
    // decides whether it counts.
    double geschlossen(double x) {
        if (!nimm(")")) {
            fehler_ = true;
        }
        return x;
    }

    // Holds a reference to the caller's text, so a Leser must not outlive it; formelwert builds
    // and uses one within a single expression.
    const std::string& t_;
    std::size_t p_ = 0;
    bool fehler_ = false;
};

} // namespace

std::optional<double> formelwert(const std::string& formel) {
    return Leser(formel).ganz();
}

} // namespace signalwerk::hilfetest

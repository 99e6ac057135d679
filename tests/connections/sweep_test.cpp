// The sweep that proves the gates: every exported function of the connection headers that takes
// numbers is called with each numeric argument in turn NaN, +inf, -inf, 0, -1 and 1e300 (whole
// numbers 0, -1 and the extremes of int), the others sound, under each rule set. A call passes when
// nothing crashes, hangs or trips a sanitizer and it either refuses (its documented failure: a
// code, a capacity of 0, NaN or infinity only where its header names them) or gives finite
// numbers: its return value, every number it writes through a pointer, the forces of the result
// record. Where a row says so, a number argument given as NaN must be answered by the function's
// failure itself, never by a number (a min(1, NaN) that reads as 1 passes no longer). A record
// (EC5_Connection, EC5_User_Screw) is swept field by field. The table is checked
// against the headers themselves (the fastener vocabulary's among them), so that a function added
// later must join it.

#include "connection_fixture.h"
#include "connections/axial.h"
#include "connections/axial_params.h"
#include "connections/capacity.h"
#include "connections/catalogue.h"
#include "connections/check.h"
#include "connections/connection.h"
#include "connections/embedding.h"
#include "connections/exact.h"
#include "connections/factors.h"
#include "connections/fastener_list.h"
#include "connections/fastener_values.h"
#include "connections/fire.h"
#include "connections/geometry.h"
#include "connections/input_ranges.h"
#include "connections/member_factors.h"
#include "connections/messages.h"
#include "connections/penetration.h"
#include "connections/plates.h"
#include "connections/result.h"
#include "connections/simplified.h"
#include "connections/small_formulas.h"
#include "connections/spacings.h"
#include "connections/tables.h"
#include "connections/thickness.h"
#include "connections/vocabulary/fastener_types.h"
#include "connections/vocabulary/screw_lists.h"
#include "envui/view_area.h"
#include "platform/wke_screen.h"
#include "platform/wke_sheets.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <dirent.h>

namespace sweep_test {

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();
// Zero and -1 probe divisions, roots and logarithms, while 1e300 is finite itself but overflows as
// soon as it is squared (1e300 * 1e300 is infinity). A function that tests only its inputs for
// finiteness can therefore still fail on it.
const double BAD_DOUBLES[] = {NaN, INF, -INF, 0.0, -1.0, 1e300};
// Held as long long so that one list serves whole-number parameters of different widths;
// Spoil_Argument casts each value to the parameter's own type. INT_MIN has no positive counterpart
// in int, so a plain negation or abs of it overflows.
const long long BAD_INTS[] = {0, -1, INT_MAX, INT_MIN};

// What a function's header allows beside finite numbers.
struct Allowed {
    // These exemptions are granted to the spoilt calls only. Run_Sweep judges the sound call's
    // return value with an empty Allowed, so a row marked this way must still return a finite
    // number for its sound arguments.
    bool nan_return = false;   // NaN returned as its failure
    // Positive infinity only: the check compares with HUGE_VAL, so a returned -infinity fails even
    // in a row that sets this.
    bool inf_return = false;   // infinity returned as its failure (a thickness no member reaches)
    // Covers the slots of Probe::out and nothing else. The numbers in the result record must be
    // finite whatever the row allows.
    bool inf_outputs = false;  // HUGE_VAL written as its failure (spacings no fastener can keep)
    bool nan_outputs = false;  // NaN written as its failure (sums or areas refused)
    // Every argument given as NaN is refused with `failure` (NaN itself, or the number the
    // header names), never answered with a number as if it had been one.
    bool refuses_nan = false;
    // Read only when refuses_nan is set, and compared exactly, without a tolerance. A failure that
    // is itself NaN or infinity also needs nan_return or inf_return, because the general check of
    // the return value runs as well.
    double failure = std::numeric_limits<double>::quiet_NaN();
};

// The failure a result is: NaN for NaN, else the very number.
bool Is_Failure(double v, double failure) { return std::isnan(failure) ? std::isnan(v) : v == failure; }

// Scratch the calls write into, reset before each call.
struct Probe {
    // Each row hands out separate slots (p.out + 0, p.out + 1 and so on), so a bad number in one
    // output is not overwritten by the next. All eight slots are checked after a spoilt call;
    // those the call leaves alone still hold the 0 from Reset.
    double out[8];
    int iout[8];
    // Passed to functions as an input array of numbers. It is all zeros after Reset and is neither
    // spoilt nor checked.
    double user[60];
    EC5_Connection_Result r;
    EC5_Connection rec;
    EC5_User_Screw screw;
};

// The sound record: a bolt M12 (f_u,k 400) between C24 60 and C24 80 in single shear, washer 40,
// exact method, k_mod 0.8, partial factors 1.3 / 1.3 / 1.1.
EC5_Connection Sound_Record()
{
    EC5_Connection c;
    // Every field not assigned below is therefore 0, among them entry, predrilled, fitted and
    // thread_in_shear_plane. A field added to the record later starts at 0 here too, and needs a
    // line of its own if 0 is not a sound value for it.
    std::memset(&c, 0, sizeof c);
    c.type = 30;
    c.d = 12;
    c.d1 = 8;
    c.dk = 24;
    c.l = 140;
    c.lg = 100;
    c.d_bolt = 12;
    c.d_plate = 12;
    c.n = 1;
    c.shear_planes = 1;
    c.method = 1;
    c.mat1 = c.mat2 = 0;
    c.grade1 = c.grade2 = 5;
    c.t1 = 60;
    c.t2 = 80;
    c.alpha1 = c.alpha2 = 0;
    c.eps1 = c.eps2 = 45;
    c.angle = 90;
    c.moisture = 12;
    c.gamma_M1 = c.gamma_M2 = 1.3;
    c.gamma_Ms = 1.1;
    c.dw = 40;
    c.fu_k = 400;
    c.steel_grade = -1;
    c.kmod = 0.8;
    c.service_class_1 = c.service_class_2 = 1;
    c.load_duration = 2;
    c.spruce_fir_pine = 1;
    // The two nested user screws are filled by the module's own routine, after the memset that
    // would otherwise wipe them.
    Init_User_Screw_Defaults(43, &c.assy);
    Init_User_Screw_Defaults(44, &c.spax);
    return c;
}

// Puts the probe into the same state before every call, so that a result depends on the one spoilt
// value and not on what an earlier call left behind.
void Reset(Probe &p)
{
    // Must come first, since it would erase the sound record and the screw defaults set after it.
    // Zeroed outputs also mean that a function which refuses without writing anything passes the
    // check for finite outputs.
    std::memset(&p, 0, sizeof p);
    p.rec = Sound_Record();
    Init_User_Screw_Defaults(43, &p.screw);
}

using Check_Fn = std::function<void(Probe &, const std::string &)>;

// The finite numbers a call leaves: what it wrote through its pointers and the forces of the result.
void Expect_Outputs_Finite(const Probe &p, const Allowed &a, const std::string &what)
{
    // The exemptions are tested per value: with inf_outputs a slot may hold +HUGE_VAL but not
    // -infinity or NaN, and with nan_outputs it may hold NaN but no infinity.
    for (double x : p.out)
        EXPECT_TRUE(std::isfinite(x) || (a.inf_outputs && x == HUGE_VAL) || (a.nan_outputs && std::isnan(x)))
            << what << ": output " << x;
    // No exemption of the row applies to these fields, so a function that refuses must leave them
    // finite, for instance at the 0 that Reset put there. A number added to EC5_Connection_Result
    // is checked only once it is named in this list.
    const EC5_Connection_Result &r = p.r;
    for (double x : {r.Fv_Rk, r.Fv_Rd, r.Fc_Rk, r.Fc_Rd, r.F_Rk, r.F_Rd, r.Fax_Rk, r.Fax_Rd, r.rope_share,
                     r.rope_share_d, r.Fax_withdrawal, r.Fax_head, r.K_ser, r.My_k, r.My_d, r.fh1, r.fh2, r.fh1_d,
                     r.fh2_d, r.kmod1, r.kmod2, r.k1, r.eta, r.beta, r.N_b_k, r.N_b_d, r.Fb_Rk_alu})
        EXPECT_TRUE(std::isfinite(x)) << what << ": result record " << x;
}

template <class R>
void Expect_Return_Sound(const R &v, const Allowed &a, const std::string &what)
{
    // Whole numbers, booleans and pointers have no NaN or infinity, so for such functions the
    // return value is not judged; they pass by coming back without a crash and with finite
    // outputs.
    if constexpr (std::is_floating_point<R>::value) {
        EXPECT_TRUE(std::isfinite(v) || (a.nan_return && std::isnan(v)) || (a.inf_return && v == HUGE_VAL))
            << what << ": returned " << v;
    }
}

// Fields of a record, each swept in turn.
const std::vector<double EC5_Connection::*> &Record_Doubles()
{
    // The order is part of the failure messages, which give a field by its place from 1: "double
    // field 1" is d, "double field 5" is l and "double field 21" is kmod. Append new fields at the
    // end to keep those numbers, and do add them: the check against the headers compares function
    // names, not fields.
    static const std::vector<double EC5_Connection::*> f = {
        &EC5_Connection::d,        &EC5_Connection::d1,       &EC5_Connection::d_plate,  &EC5_Connection::dk,
        &EC5_Connection::l,        &EC5_Connection::lg,       &EC5_Connection::d_bolt,   &EC5_Connection::t1,
        &EC5_Connection::t2,       &EC5_Connection::alpha1,   &EC5_Connection::alpha2,   &EC5_Connection::eps1,
        &EC5_Connection::eps2,     &EC5_Connection::angle,    &EC5_Connection::moisture, &EC5_Connection::gamma_M1,
        &EC5_Connection::gamma_M2, &EC5_Connection::gamma_Ms, &EC5_Connection::dw,       &EC5_Connection::fu_k,
        &EC5_Connection::kmod};
    return f;
}
const std::vector<int EC5_Connection::*> &Record_Ints()
{
    // Numbered separately from the doubles, so "int field 1" is type and "int field 18" is
    // kmod_from_classes. With 18 fields of 4 values here and 21 of 6 there, one record argument
    // gives 72 + 126 = 198 spoilt calls per rule set.
    static const std::vector<int EC5_Connection::*> f = {
        &EC5_Connection::type,          &EC5_Connection::entry,           &EC5_Connection::predrilled,
        &EC5_Connection::fitted,        &EC5_Connection::thread_in_shear_plane, &EC5_Connection::n,
        &EC5_Connection::steel_grade,   &EC5_Connection::service_class_1, &EC5_Connection::service_class_2,
        &EC5_Connection::load_duration, &EC5_Connection::shear_planes,    &EC5_Connection::method,
        &EC5_Connection::mat1,          &EC5_Connection::mat2,            &EC5_Connection::grade1,
        &EC5_Connection::grade2,        &EC5_Connection::steel_kind,      &EC5_Connection::kmod_from_classes};
    return f;
}
const std::vector<double EC5_User_Screw::*> &Screw_Doubles()
{
    // Used for a user screw that a function takes as an argument, giving 8 fields of 6 values, or
    // 48 spoilt calls.
    static const std::vector<double EC5_User_Screw::*> f = {
        &EC5_User_Screw::d,  &EC5_User_Screw::dk, &EC5_User_Screw::d1, &EC5_User_Screw::l,
        &EC5_User_Screw::lg_head, &EC5_User_Screw::lg, &EC5_User_Screw::dw, &EC5_User_Screw::angle};
    return f;
}

// One way of spoiling an argument: what is spoilt, and the value written into the argument or into
// the field of the record or user screw that it is or points to. Kept as plain data rather than as
// a function per argument of every signature: those functions were most of this file's build.
struct Spoiler {
    // Joined to the row's name to make the failure message, as in "Calc_k90, argument 1 =
    // -1.000000". Nothing in the sweep reads it back.
    std::string first;                                // what is spoilt
    // Counts from 0 to match the tuple's indices, while the text in `first` counts from 1.
    std::size_t argument = 0;                         // the argument spoilt (from 0)
    double number = 0;                                // the value of a number argument or field
    long long whole = 0;                              // the value of a whole-number argument or field
    // For a record argument exactly one of record_double and record_int is set. Spoil_Argument
    // tests this one and takes the other when it is null, so a spoiler with neither would go
    // through a null member pointer.
    double EC5_Connection::*record_double = nullptr;  // the record's field spoilt, if any
    int EC5_Connection::*record_int = nullptr;
    double EC5_User_Screw::*screw_double = nullptr;   // the user screw's field spoilt, if any
    // Set for a plain double argument only. A NaN written into a field of a record or screw leaves
    // it false, so refuses_nan demands nothing there and the call need only pass the general
    // checks.
    bool nan = false;                                 // a number argument given as NaN
};

// The ways of spoiling the argument of type T at the given place of its call (from 0).
template <class T>
void Spoilers_Of(std::size_t argument, std::vector<Spoiler> &s)
{
    // Parameters of a type that no branch below names, such as bool, a pointer to an output or a
    // string, add no spoilers. They keep their sound value in every call.
    const std::string arg = "argument " + std::to_string(argument + 1);
    // Fills in what all spoilers of this argument share. It is marked as possibly unused because
    // for types without a branch nothing calls it.
    [[maybe_unused]] auto spoiler = [&](const std::string &what) {
        Spoiler x;
        x.first = arg + what;
        x.argument = argument;
        return x;
    };
    // The type is known when the template is instantiated, so only the matching branch is
    // compiled. T comes from Stored, already stripped of reference and const, which is why the
    // exact comparison with double also catches a `const double &`.
    if constexpr (std::is_same<T, double>::value) {
        for (double v : BAD_DOUBLES) {
            Spoiler x = spoiler(" = " + std::to_string(v));
            x.number = v;
            // The flag is set here because Run_Sweep has to tell this case from the others when
            // the row demands a refusal of NaN.
            x.nan = std::isnan(v);
            s.push_back(x);
        }
    } else if constexpr (std::is_integral<T>::value && !std::is_same<T, bool>::value) {
        // bool is an integral type and is kept out by the condition above: cast to bool these four
        // values would only be false once and true three times.
        for (long long v : BAD_INTS) {
            Spoiler x = spoiler(" = " + std::to_string(v));
            x.whole = v;
            s.push_back(x);
        }
    } else if constexpr (std::is_same<T, EC5_Connection>::value || std::is_same<T, EC5_Connection *>::value) {
        // A record taken by value and one taken through a pointer get the same list of spoilers.
        // They differ only in which copy Spoil_Argument writes to.
        int k = 0;
        for (double EC5_Connection::*m : Record_Doubles()) {
            ++k;
            for (double v : BAD_DOUBLES) {
                Spoiler x = spoiler(" double field " + std::to_string(k) + " = " + std::to_string(v));
                x.record_double = m;
                x.number = v;
                s.push_back(x);
            }
        }
        // Starts again from 1 for the whole-number fields; the words "double field" and "int
        // field" keep the two series apart in the messages.
        k = 0;
        for (int EC5_Connection::*m : Record_Ints()) {
            ++k;
            for (long long v : BAD_INTS) {
                Spoiler x = spoiler(" int field " + std::to_string(k) + " = " + std::to_string(v));
                x.record_int = m;
                x.whole = v;
                s.push_back(x);
            }
        }
    } else if constexpr (std::is_same<T, EC5_User_Screw>::value) {
        int k = 0;
        for (double EC5_User_Screw::*m : Screw_Doubles()) {
            ++k;
            for (double v : BAD_DOUBLES) {
                Spoiler x = spoiler(" screw field " + std::to_string(k) + " = " + std::to_string(v));
                x.screw_double = m;
                x.number = v;
                s.push_back(x);
            }
        }
    }
}

// Collects the spoilers of all arguments in one flat list. The fold over the comma operator runs
// from left to right, so they come in the order of the parameters. A signature of one double, one
// int and one output pointer gives 6 + 4 + 0 = 10.
template <class Tuple, std::size_t... I>
std::vector<Spoiler> All_Spoilers(std::index_sequence<I...>)
{
    std::vector<Spoiler> s;
    (Spoilers_Of<std::tuple_element_t<I, Tuple>>(I, s), ...);
    return s;
}

// Writes the spoiler's value into an argument of a fresh argument list (a record passed through a
// pointer is the probe's own). Generated once per argument type rather than once per place of
// every signature.
template <class T>
void Spoil_Argument([[maybe_unused]] T &argument, [[maybe_unused]] Probe &p, [[maybe_unused]] const Spoiler &s)
{
    // The branches have to mirror those of Spoilers_Of: a type that yields spoilers there but has
    // no branch here would be called with its sound value while the message claims that it was
    // spoilt.
    if constexpr (std::is_same<T, double>::value) {
        argument = s.number;
    } else if constexpr (std::is_integral<T>::value && !std::is_same<T, bool>::value) {
        // The cast takes the value into the parameter's own type. For an unsigned parameter -1
        // wraps to the largest value of that type, which is just as useful a test.
        argument = static_cast<T>(s.whole);
    } else if constexpr (std::is_same<T, EC5_Connection>::value || std::is_same<T, EC5_Connection *>::value) {
        // A parameter that is a pointer is swept through the probe's own record, so a row must
        // pass &p.rec there. If it passed the address of any other record, the spoilt field would
        // never reach the function.
        EC5_Connection *record = &p.rec;
        // Taken by value or by const reference, the record is a copy held in the argument tuple,
        // and writing to p.rec would come too late to change it. The choice has to be made at
        // compile time because &argument has the right type only in this case.
        if constexpr (std::is_same<T, EC5_Connection>::value)
            record = &argument;
        // A null record_double means that the spoiler is for one of the record's whole-number
        // fields.
        if (s.record_double)
            record->*s.record_double = s.number;
        else
            record->*s.record_int = static_cast<int>(s.whole);
    } else if constexpr (std::is_same<T, EC5_User_Screw>::value) {
        argument.*s.screw_double = s.number;
    }
}

// Turns the run-time index in the spoiler into a compile-time tuple index: every place is compared
// with s.argument and the single one that matches is written. The remaining arguments stay sound,
// so a failure can be put down to one value.
template <class Tuple, std::size_t... I>
void Spoil([[maybe_unused]] Tuple &t, [[maybe_unused]] Probe &p, [[maybe_unused]] const Spoiler &s,
           std::index_sequence<I...>)
{
    ((s.argument == I ? Spoil_Argument(std::get<I>(t), p, s) : void()), ...);
}

// A row of the table. The function and the maker of its sound arguments are kept as plain pointers
// that `run`, the sweep of the row's signature, casts back to their own types.
struct Entry {
    // Has to be the function's name as the header declares it, since the first test looks the
    // declared names up among these. SWEEP takes it from the macro argument, so it cannot drift
    // from the function that is called.
    std::string name;
    // The only link to the row's real signature. It receives the entry itself, because the two
    // pointers below mean nothing until it casts them back.
    void (*run)(const Entry &) = nullptr;
    // The language lets a function pointer be cast to another function pointer type and back, but
    // calling it through the wrong type is undefined. It may only be called after Run_Entry has
    // restored its type, so run, function and make must always be set together, as Sweep_Entry
    // does.
    void (*function)() = nullptr;
    void (*make)() = nullptr;
    // Starts with nothing allowed, so a row without With must return and write finite numbers for
    // each spoilt argument.
    Allowed allowed;
};

// A record's parameter passed by const reference is swept as a value.
template <class A>
using Stored = std::conditional_t<std::is_same<std::decay_t<A>, EC5_Connection>::value, EC5_Connection,
                                  std::remove_const_t<std::remove_reference_t<A>>>;

// The sweep of one function. Its body depends on the function's signature only, not on the row's
// own maker of sound arguments: it is generated once per signature instead of once per row of the
// table, which had made this file alone the longest unit of the build.
template <class R, class... A>
void Run_Sweep(const std::string &name, R (*f)(A...), std::tuple<Stored<A>...> (*make)(Probe &),
               const Allowed &allowed)
{
    using Tuple = std::tuple<Stored<A>...>;
    // Left uninitialised here, because Reset fills it before each call. The argument tuples hold
    // pointers into it, so it has to outlive them all.
    Probe p;
    const auto spoilers = All_Spoilers<Tuple>(std::index_sequence_for<A...>{});
    // The sound call first: it must give finite numbers, or there is nothing to spoil.
    {
        // Reset comes before make, which copies values out of p.rec and stores addresses within p.
        // In the other order the tuple would hold a record that is not yet sound.
        Reset(p);
        Tuple t = make(p);
        if constexpr (std::is_void<R>::value) {
            std::apply(f, t);
        } else {
            const R v = std::apply(f, t);
            // An empty Allowed is used in place of the row's own: a row that may answer bad input
            // with NaN or infinity has no such excuse for sound input.
            Expect_Return_Sound(v, Allowed{}, name + " sound");
        }
    }
    // Each spoiler gets a fresh probe and a fresh tuple, since a function may write through its
    // pointers, even into the record it was given. Reuse would mix the effects of two calls.
    for (const auto &s : spoilers) {
        Reset(p);
        Tuple t = make(p);
        // Comes after both steps above. A record reached through a pointer is spoilt within p,
        // where an earlier change would be wiped by Reset, and one taken by value lies in the
        // tuple, which make has just built.
        Spoil(t, p, s, std::index_sequence_for<A...>{});
        const std::string what = name + ", " + s.first;
        if constexpr (std::is_void<R>::value) {
            std::apply(f, t);
        } else {
            const R v = std::apply(f, t);
            Expect_Return_Sound(v, allowed, what);
            if constexpr (std::is_floating_point<R>::value) {
                // Stricter than the check above, which any finite number satisfies. Calc_kh_Glulam
                // refuses with 1.0: given NaN it must return exactly 1, and an answer of 1.1 fails
                // here although it is finite. Functions that do not return a floating-point number
                // are not held to this, whatever their row says.
                if (allowed.refuses_nan && s.nan) {
                    EXPECT_TRUE(Is_Failure(v, allowed.failure))
                        << what << ": returned " << v << " where it refuses with " << allowed.failure;
                }
            }
        }
        // Run for void functions as well, for which it is the only check of numbers.
        Expect_Outputs_Finite(p, allowed, what);
    }
}

template <class R, class... A>
void Run_Entry(const Entry &e)
{
    // The casts are valid because Sweep_Entry took the address of this very instantiation, with
    // the R and A of the function it stored.
    Run_Sweep(e.name, reinterpret_cast<R (*)(A...)>(e.function),
              reinterpret_cast<std::tuple<Stored<A>...> (*)(Probe &)>(e.make), e.allowed);
}

// A row's maker of sound arguments is a plain function: the row's own code is its arguments alone,
// with no wrapper generated per row around it.
template <class R, class... A>
Entry Sweep_Entry(const std::string &name, R (*f)(A...), std::tuple<Stored<A>...> (*make)(Probe &))
{
    // R and A are deduced from the function pointer alone: Stored<A> hides A from deduction in the
    // type of `make`. That is what lets the lambda written by SWEEP convert to a plain pointer
    // here, and it can do so only while it captures nothing.
    Entry e;
    e.name = name;
    e.run = &Run_Entry<R, A...>;
    e.function = reinterpret_cast<void (*)()>(f);
    e.make = reinterpret_cast<void (*)()>(make);
    return e;
}

// A row's sound arguments, each converted as the call would convert it, in the tuple that the
// function is called with.
template <class T>
T As_Argument(T v)
{
    // Taking T by value makes the compiler convert the row's argument as in an ordinary call: 0
    // becomes a double where one is expected, and an array such as LIST_CODES or the text "he"
    // becomes a pointer.
    return v;
}
template <class R, class... A, class... V>
std::tuple<Stored<A>...> Sound_Arguments(R (*)(A...), V &&...v)
{
    // The parameter types and the given values are expanded side by side, so a row with one
    // argument too many or too few does not compile. The function pointer is there only to supply
    // the types; it is not called.
    return std::tuple<Stored<A>...>(As_Argument<Stored<A>>(std::forward<V>(v))...);
}

// The parameter must be called p, because the rows refer to it by that name. The arguments are
// evaluated anew each time the lambda runs, so p.rec is read after Reset. A function with several
// overloads cannot be named this way, since its address would be ambiguous.
#define SWEEP(name, ...) \
    Sweep_Entry(#name, &name, [](Probe & p) { (void)p; return Sound_Arguments(&name, __VA_ARGS__); })
// A function that no pointer can name (it takes a list) through a stand-in of fixed arity.
#define SWEEP_AS(name, stand_in, ...) \
    Sweep_Entry(#name, &stand_in, [](Probe & p) { (void)p; return Sound_Arguments(&stand_in, __VA_ARGS__); })

// Turns three separate parameters into the list, so that each place of it is spoilt in turn like
// any other argument.
bool All_Finite_Of_Three(double a, double b, double c) { return Connection_All_Finite({a, b, c}); }

Entry With(Entry e, Allowed a)
{
    // Replaces the whole set of allowances and does not add to it. A row that needs two of them
    // passes one combined value, such as Refusing_NaN(INF_OUTPUTS, 0.0); nesting a second With
    // would lose the first.
    e.allowed = a;
    return e;
}

// Filled by position: nan_return, inf_return, inf_outputs, nan_outputs. All four are bool, so
// reordering the members of Allowed would change the meaning of these constants without any error.
// The two members after them keep their defaults.
const Allowed NAN_RETURN{true, false, false, false};
const Allowed INF_RETURN{false, true, false, false};
const Allowed INF_OUTPUTS{false, false, true, false};
const Allowed NAN_OUTPUTS{false, false, false, true};
const Allowed NAN_RETURN_AND_OUTPUTS{true, false, false, true};

// The same, with every NaN argument refused by `failure`.
Allowed Refusing_NaN(Allowed a, double failure = std::numeric_limits<double>::quiet_NaN())
{
    // Works on its own copy, so the shared constants stay as they are. With the default failure of
    // NaN the value passed in must allow NaN as a return, as NAN_RETURN does, or the general check
    // fails the refusal that this one demands.
    a.refuses_nan = true;
    a.failure = failure;
    return a;
}

// Sound arguments of the vocabulary's list routines.
const int LIST_CODES[FASTENER_LIST_MAX] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
// Three entries, in step with the count of 3 and the three Display entries that the
// Add_Coded_Choice_List row passes.
const PS_List_Code_Entry CODED[3] = {{5, "a", 40}, {6, "b", 41}, {7, "c", 42}};
// Not const, because the list routine takes it through a non-const pointer. It lies outside the
// Probe, so Reset does not restore it between calls.
PS_List_Entry Display[3] = {{0, "A"}, {0, "B"}, {0, "C"}};

// The view-area routines are called on an area made afresh for the call where their area argument
// is the sound value 1, so that the call reaches the area's items; any other value is passed on.
constexpr int FRESH_AREA = 1;
int Area_For_Call(int area)
{
    // None of the values in BAD_INTS is 1, so a spoilt area number is always handed on unchanged.
    // When some other argument is the spoilt one, the area is still the sound 1 and a real one is
    // made below.
    if (area != FRESH_AREA)
        return area;
    // Everything is cleared before the new sheet and area are made, so the many calls of a sweep
    // do not pile up areas and sheets until some limit is met and the routine starts refusing for
    // that reason.
    View_Areas_Reset();
    WKE_Sheets_Reset();
    WKE_Screen_Reset();
    // The sheet is defined before the area is created, on screen state that has just been reset.
    // The number returned by Create_View_Area is what the routine under test receives.
    Define_Prop_Sheet(0, 0, 600, 500, 1, 0, "Verbindungsmittel", 100, 0);
    return Create_View_Area(10, 30, 500, 400, 0, 1);
}
View_Area_Item *Bitmap_On_Area(int type, int area, int x, int y, int transparent_color)
{
    // Stands in for Show_Fastener_Bitmap so that the area can be made at the time of the call. The
    // other arguments go through untouched, so spoiling them here spoils them there.
    return Show_Fastener_Bitmap(type, Area_For_Call(area), x, y, transparent_color);
}
int Coded_List_On_Area(int area, int x, int y, const PS_List_Code_Entry *coded, PS_List_Entry *display, int font,
                       int width, int count, int *selection, int *active)
{
    // The same arrangement for the list routine; selection and active point into the probe's iout.
    return Add_Coded_Choice_List(Area_For_Call(area), x, y, coded, display, font, width, count, selection, active);
}

// To add a function, write SWEEP with sound arguments and wrap it in With for what its header
// allows. Refusing_NaN(Allowed{}, 0.0) is for one that answers a NaN argument with 0, while
// INF_RETURN alone lets NaN be answered by infinity or by a finite number. Give each output
// pointer its own slot of p.out or p.iout, and pass records and screws from p, never from a local
// variable.
std::vector<Entry> &Table()
{
    // Built on first use and shared by both tests. A row holds pointers to functions and no
    // arguments, which are made from the probe at each call, so the same rows can be run again
    // under every rule set.
    static std::vector<Entry> t = {
    With(SWEEP(Calc_Axial_Capacity_EC5, p.rec, 80.0, 2.5, &p.r), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_Axial_Capacity_DIN, p.rec, 80.0, 2.5, &p.r), Refusing_NaN(Allowed{}, 0.0)),
    SWEEP(Calc_Screw_Buckling, p.rec, 80.0, &p.r),
    SWEEP(Axial_Input_Code, p.rec, 80.0, 2.5),
    With(SWEEP(Calc_Fax_Nail, 30, 12.0, 1, 0, 350.0), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_Fax_Screw, 30, 350.0, 12.0), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Get_Fax_Assy, 12.0), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Get_Fax_Spax, 12.0), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_Fhead_Nail, 30, 0, 350.0), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_Fhead_Screw, 30, 0, 350.0, 60.0, 24.0, 1), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_Fhead_Assy, 24.0, 40.0, 8.0, 60.0, 0), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_Fhead_Assy_No_Washer, 24.0, 8.0, 60.0, 0), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_Fhead_Spax, 30, 0, 24.0, 8.0, 40.0, 60.0, 0), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_Fhead_Spax_Washer_Flag, 30, 0, 24.0, 8.0, 1, 60.0, 0), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Washer_Annulus_Area, 12.0, 40.0), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Plate_Washer_Area, 12.0, 60.0), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Washer_Bearing_Area, 12.0, 40.0), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_Nail_Row_Factor, 12.0, 84.0, 1), Refusing_NaN(Allowed{}, 0.0)),
    SWEEP(Axial_Is_Panel, 0),
    SWEEP(Axial_Is_Plate, 0),
    SWEEP(Axial_Is_Special_Nail, 30),
    SWEEP(Calc_Fastener_Capacity, p.rec, &p.r),
    SWEEP(Members_kmod, p.rec, p.out + 0, p.out + 1),
    SWEEP(Rope_Effect_Allowed, 30, 0, 1, 0, 0),
    SWEEP(Rope_Effect_Factor, 30),
    With(SWEEP(Rope_Share_of_Mode, 16, 1000.0, 4000.0, 0.25), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_Rope_Effect, p.rec, 1000.0, 80.0, 2.5, &p.r), Refusing_NaN(Allowed{}, 0.0)),
    SWEEP(Fastener_Catalogue_Loaded, 30),
    SWEEP(Get_Fastener_Data_Count, 30),
    SWEEP(Get_Fastener_Length_Count, 30, 0),
    SWEEP(Get_Fastener_Length, 30, 0, 0),
    SWEEP(Get_Fastener_Length_Value, 30, 0, 0),
    SWEEP(Find_Fastener_Diameter_Index, 30, 1.0),
    SWEEP(Find_Fastener_Length_Index, 30, 0, 1.0),
    SWEEP(Get_Pin_Fastener_Param, 30, 0, "he"),
    SWEEP(Get_Connector_Param, 30, 0, "he"),
    SWEEP(Get_Fastener_Diameter, 30, 0),
    SWEEP(Get_Simpson_Fastener_Entry, 30, 0),
    SWEEP(Fill_Fastener_Diameter_List, 30, 7, p.iout + 0),
    SWEEP(Fill_Fastener_Diameter_List_2, 30, 7, p.iout + 0),
    SWEEP(Fill_Fastener_Length_List, 30, 0, 7, p.iout + 0),
    SWEEP(Check_Connection, p.rec, &p.r),
    SWEEP(Set_Connection_Alu_GammaM, 1.3),
    SWEEP(Init_User_Screw_Defaults, 30, &p.screw),
    SWEEP(Apply_User_Assy_Screw, &p.rec),
    SWEEP(Apply_User_Spax_Screw, &p.rec),
    SWEEP(Set_User_Formula_Switch, p.out + 0, 1),
    SWEEP(Calc_Embedding_Strength, p.out + 0, p.out + 1, 30, 12.0, 1, 0.3, 0.3, 60.0, 80.0, 350.0, 350.0, 0, 0, 5, 5, p.user, p.user),
    SWEEP(Calc_Embedding_Strength_One, p.out + 0, 12.0, 30, 1, 0.5, 60.0, 350.0, 0, 5, p.user),
    With(SWEEP(Calc_Embedding_Strength_Inclined, 30, 0, 350.0, 12.0, 1, 0.5, 0.5, 45.0), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Embedding_Diameter, 30, 12.0, 1), Refusing_NaN(Allowed{}, 0.0)),
    SWEEP(Embedding_Uses_Bolt_Rules, 30, 12.0, 1, p.iout + 0),
    SWEEP(Calc_Johansen_Timber, 1, 1, 12.0, 140.0, 90.0, 1, 0, 1, 0, 30, 0.3, 0.3, 60.0, 80.0, 350.0, 350.0, 0, 0, 5, 5, 400.0, p.user, p.user, &p.r),
    SWEEP(Calc_Johansen_Timber_Design, 1.3, 1.3, 1.1, 0.8, 0.8, 1, 12.0, 140.0, 90.0, 1, 0, 1, 0, 30, 0.3, 0.3, 60.0, 80.0, 350.0, 350.0, 0, 0, 5, 5, 400.0, p.user, p.user, &p.r),
    SWEEP(Calc_Johansen_Steel, p.rec, &p.r),
    SWEEP(Calc_Johansen_Steel_Design, p.rec, &p.r),
    SWEEP(Calc_Thick_Plate_Capacity, 1, 12.0, 30, 1, 0, 0, 1, 0.5, 60.0, 350.0, 0, 5, 400.0, &p.r),
    SWEEP(Calc_Thick_Plate_Capacity_Design, 1.3, 1.3, 1.1, 0.8, 12.0, 30, 1, 0, 0, 1, 0.5, 60.0, 350.0, 0, 5, 400.0, &p.r),
    SWEEP(Johansen_Mode, 0 /*?v*/),
    SWEEP(Get_GammaM_by_Material, 16),
    SWEEP(Get_Verification_Method_Text, 1, 0),
    SWEEP(Get_Equation_Label, 16),
    With(SWEEP(Calc_k_shape, 0, 1.0 /*?a*/, 100.0), Refusing_NaN(NAN_RETURN)),
    SWEEP(Has_Penetration_4d, 140.0, 12.0, 60.0),
    SWEEP(Fill_Fastener_Type_List, 0, 7, p.iout + 0, p.iout + 1),
    SWEEP(Get_Fastener_Approval_Ref, 30),
    With(SWEEP(Fastener_Steel_fu, p.rec, 12.0), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_My_Pin, 12.0, 400.0), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_My_Square_Nail, 12.0, 400.0), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_My_Wood_Screw, 12.0, 400.0), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Wood_Screw_Effective_Diameter, 12.0, 8.0, 40.0), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_My_Staple, 12.0), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Get_My_Simpson_CSA, 12.0, 0), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Get_My_Spax, 12.0), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Get_My_Spax_Reduced, 12.0), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Get_My_Assy, 12.0), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Get_My_Assy_Reduced, 12.0), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Get_Ftens_Spax, 12.0), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Get_Ftens_Spax_Reduced, 12.0), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Get_Ftens_Assy, 12.0, 0), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Get_Ftens_Assy_Reduced, 12.0), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Bolt_Thread_Diameter, 12.0), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Bolt_Stress_Area, 12.0), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_Ft_Bolt, 12.0, 400.0), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_fh_Timber, 12.0, 350.0, 1), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_fh_Plywood, 12.0, 350.0, 1), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_fh_Board, 12.0, 60.0, 0 /*?bolt*/), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_fh_Hardboard, 12.0, 60.0), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_fh_Gypsum_Board, 12.0, 60.0), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_fh_37, 12.0), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_fh_Inclined_Screw, 12.0, 350.0, 0.5, 0.5, 0.5), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_Steel_Plate_Min_Spacings, 12.0, 1, p.out + 0, p.out + 1, p.out + 2, p.out + 3), INF_OUTPUTS),
    With(SWEEP(Calc_Steel_Alpha_b, 12.0, 1), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_Steel_k1, 12.0, 1), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_Steel_Bearing, 12.0, 1, 1000.0, p.out + 0, p.out + 1), Refusing_NaN(Allowed{}, 0.0)),
    SWEEP(Calc_Steel_Bearing_Resistance, 12.0, 400.0, 1, 60.0, 0.0, 0.0, p.out + 0, p.out + 1),
    SWEEP(Calc_Assy_Drill_Tip_Spacings_A, p.screw, 1, 0, 0.5, p.out + 0, p.out + 1, p.out + 2, p.out + 3, p.out + 4, p.out + 5),
    SWEEP(Calc_Assy_Drill_Tip_Spacings_B, p.screw, 1, 0, 0.5, p.out + 0, p.out + 1, p.out + 2, p.out + 3, p.out + 4, p.out + 5),
    With(SWEEP(Calc_Fire_k0, 1, 10.0, 30.0), Refusing_NaN(NAN_RETURN)),
    With(SWEEP(Calc_Fire_t_a, 1, 30.0, 10.0, 1.0, 0.65, 1.0, 1.0), Refusing_NaN(NAN_RETURN)),
    With(SWEEP(Calc_Fire_Char_Depth, 0.5, 60.0, 30.0, 10.0, 1.0, 1.0), Refusing_NaN(NAN_RETURN)),
    With(SWEEP(Calc_Fire_d_ef, 0.5, 60.0, 30.0, 10.0, 1.0, 1.0), Refusing_NaN(NAN_RETURN)),
    With(SWEEP(Calc_Fire_kmod_Residual_Stress, 0, 0, 1.0 /*?a*/, 100.0, 200.0), Refusing_NaN(NAN_RETURN)),
    With(SWEEP(Calc_Fire_kmod_Residual, 0, 1.0 /*?a*/, 100.0, 200.0), Refusing_NaN(NAN_RETURN)),
    SWEEP(Get_Fire_k_fi, 0),
    SWEEP(Check_Connection_Geometry, p.rec),
    With(SWEEP(Screw_Diameter_Table, 0, 12.0), Refusing_NaN(Allowed{}, -1.0)),
    SWEEP(Connection_Length_Ok, 1.0),
    SWEEP(Connection_Length_Or_Zero_Ok, 1.0),
    SWEEP(Connection_Diameter_Ok, 1.0),
    SWEEP(Connection_fu_Ok, 400.0),
    SWEEP(Connection_fu_Or_Zero_Ok, 400.0),
    SWEEP(Connection_kmod_Ok, 0.9),
    SWEEP(Connection_Gamma_Ok, 1.0),
    SWEEP(Connection_Moisture_Ok, 12.0),
    SWEEP(Connection_Density_Ok, 350.0),
    SWEEP(Connection_Positive, 1.0),
    SWEEP(Connection_Not_Negative, 1.0),
    SWEEP_AS(Connection_All_Finite, All_Finite_Of_Three, 1.0, 2.0, 3.0),
    SWEEP(Get_GammaM_of_Material, 30, 0, 0),
    With(SWEEP(Calc_kh_Glulam, 200.0), Refusing_NaN(Allowed{}, 1.0)),
    With(SWEEP(Calc_kh_LVL, 200.0, 625.0), Refusing_NaN(Allowed{}, 1.0)),
    With(SWEEP(Calc_kh_Material, 0, 5, 100.0), Refusing_NaN(Allowed{}, 1.0)),
    With(SWEEP(Calc_kcrit_Rectangle, 1, 10.0, 20.0, 3000.0, 24.0, 11000.0, 690.0), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_kc, 7400.0, 21.0, 0.2, 3000.0, 200.0, p.out + 0, p.out + 1, p.out + 2, p.out + 3), Refusing_NaN(INF_OUTPUTS, 0.0)),
    With(SWEEP(Calc_kc_Material, 0, 5, 3000.0, 200.0, 60.0, p.out + 0, p.out + 1, p.out + 2, p.out + 3), Refusing_NaN(INF_OUTPUTS, 0.0)),
    With(SWEEP(Add_Section_Strip, p.out + 0, p.out + 1, p.out + 2, p.out + 3, 0.0, 10.0, 100.0, 1.0), NAN_OUTPUTS),
    With(SWEEP(Calc_Hole_Area, 30, 12.0, 0, 0, 1, 1, 60.0), INF_RETURN),
    With(SWEEP(Calc_Hole_Area_Catalogue, 30, 0, 0, 1, 1, 60.0, p.out + 0), INF_RETURN),
    SWEEP(Get_Connection_Error_Text, 4),
    SWEEP(Get_Connection_Note_Text, 4),
    SWEEP(Get_Connection_Note_Text_1252, 4),
    SWEEP(Append_Connection_Note, 0, 4),
    SWEEP(Calc_Penetration, 1, 12.0, 140.0, 90.0, 60.0, 80.0, p.out + 0, p.iout + 0),
    SWEEP(Check_Two_Sided_Nailing, 60.0, 80.0, 60.0, 0, 140.0, 12.0),
    SWEEP(Check_Two_Sided_Nailing_Inclined, 60.0, 80.0, 60.0, 0, 100.0, 8.0, 1.0 /*?angle1*/, p.out + 0, p.iout + 0, p.iout + 1, 100.0, 1.0 /*?d2*/, 1.0 /*?angle2*/, p.out + 1, p.iout + 2, p.iout + 3),
    With(SWEEP(Min_Anchorage, 12.0), INF_RETURN),
    SWEEP(Length_Reaches, 1.0 /*?a*/, 100.0),
    SWEEP(Classify_Plate_Thickness, 30, 12, 12.0, 60.0, p.out + 0),
    With(SWEEP(Plate_Hole_Diameter, 30, 12.0, 1), Refusing_NaN(Allowed{}, 0.0)),
    SWEEP(Classify_Plate_Hole, 30, 12, 12.0, 60.0, 1, p.out + 0),
    With(SWEEP(Calc_Connector_Capacity, 65.0, 15.0, 0.5, 60.0, 80.0, 350.0, &p.r, 1), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_Connector_Capacity_One_Sided, 65.0, 15.0, 0.5, 0, 0, 60.0, 350.0, &p.r, 0), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_Toothed_Plate_Capacity, 30, 65.0, 12.0, 15.0, 60.0, 80.0, 350.0, &p.r, 1, 1), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_Toothed_Plate_Capacity_One_Sided, 30, 65.0, 12.0, 15.0, 60.0, 350.0, &p.r, 1, 0), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_Thick_Plate_Pin_Capacity, 30, 12.0, 60.0, 1, 0, 1, 0, 0.5, 400.0, 0, 5, 350.0, p.user, 16, &p.r), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_Plate_Pin_Capacity, 30, 1, 12.0, 12.0, 80.0, 1, 0, 1, 0, 10.0, 0.5, 400.0, 12, 0, 0, 5, 350.0, &p.r), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_Plate_Nail_Capacity, 30, 1, 12.0, 140.0, 90.0, 80.0, 1, 0, 10.0, 0.5, 400.0, 12, 0, 5, 5, 350.0, &p.r), Refusing_NaN(Allowed{}, 0.0)),
    SWEEP(Calc_beta_c, 0),
    With(SWEEP(Calc_lambda_rel, 50.0, 24.0, 11000.0), INF_RETURN),
    With(SWEEP(Calc_k_Buckling, 0.2, 0.8), INF_RETURN),
    With(SWEEP(Calc_kc_from_k, 0.9, 0.8), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_Sqrt_Ratio, 1.0 /*?a*/, 100.0), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_Scaled_Root, 1.0 /*?a*/, 100.0, 1.0, 12.0), Refusing_NaN(NAN_RETURN)),
    With(SWEEP(Calc_Nail_Min_Thickness_Split, 12.0, 350.0), INF_RETURN),
    With(SWEEP(Calc_Nail_Min_Thickness, 12.0, 350.0), INF_RETURN),
    With(SWEEP(Calc_Connector_k_alpha, 65.0, 0.5), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_Nail_Capacity, 1, 12.0, 140.0, 400.0, 1, 0, 60.0, 80.0, 350.0, 350.0, 0.3, 0.3, 0, 0, 5, 5, p.user, p.user, &p.r), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_Nail_Capacity_Reduced, 12.0, 140.0, 400.0, 1, 0, 60.0, 80.0, 350.0, 350.0, 0, 0, 5, 5, &p.r), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_Staple_Capacity_Reduced, 12.0, 140.0, 400.0, 0, 60.0, 80.0, 350.0, 350.0, 0, 0, 5, 5, &p.r), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_Panel_Fastener_Capacity, 1, 12.0, 140.0, 400.0, 1, 0, 0, 60.0, 80.0, 350.0, 350.0, 0.3, 0.3, 0, 0, 5, 5, p.user, p.user, &p.r), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_Staple_Capacity, 1, 12.0, 140.0, 400.0, 0, 60.0, 80.0, 350.0, 350.0, 0, 0, 5, 5, p.user, p.user, &p.r), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_Nail_Capacity_Beta, 1, 12.0, 140.0, 400.0, 1, 0, 0, 60.0, 80.0, 350.0, 350.0, 0, 0, 5, 5, p.user, p.user, &p.r), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_Dowel_Capacity, 1, 12.0, 0, 1, 0, 60.0, 80.0, 350.0, 350.0, 0, 0, 5, 5, 400.0, 0.3, 0.3, p.user, p.user, &p.r), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_Wood_Screw_Capacity, 1, 12.0, 140.0, 400.0, 1, 0, 0, 60.0, 80.0, 350.0, 350.0, 0.3, 0.3, 0, 0, 5, 5, p.user, p.user, &p.r), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_Proprietary_Screw_Capacity, 1, 30, 12.0, 140.0, 90.0, 1, 0, 0, 60.0, 80.0, 350.0, 350.0, 0.3, 0.3, 0, 0, 5, 5, p.user, p.user, &p.r), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_Thin_Plate_Capacity, 30, 1, 1, 12.0, 60.0, 0, 1, 0, 0.5, 400.0, 0, 5, 350.0, &p.r), Refusing_NaN(Allowed{}, 0.0)),
    SWEEP(Get_GammaM_of_Mode, 16, 1),
    With(SWEEP(Gypsum_Board_Value, 1.0, 30), Refusing_NaN(Allowed{}, 0.0)),
    SWEEP(Small_Dowel_Without_k90, 30, 12.0),
    With(SWEEP(Calc_nef_Bolts, 12.0, 4, 84.0, 0.5), Refusing_NaN(NAN_RETURN)),
    With(SWEEP(Calc_nef_Nails, 12.0, 1, 4, 84.0, 0.5), Refusing_NaN(NAN_RETURN)),
    With(SWEEP(Calc_nef_Connectors, 4, 0.5), Refusing_NaN(NAN_RETURN)),
    With(SWEEP(Calc_nef, 30, 12.0, 1, 4, 84.0, 0.5), Refusing_NaN(NAN_RETURN)),
    With(SWEEP(Calc_nef_Thickness_Rule, 12.0, 4, 84.0, 60.0, 0.5), Refusing_NaN(NAN_RETURN)),
    SWEEP(Calc_n_Pow09, 4),
    With(SWEEP(Calc_Support_Compression_Capacity, 0, 24.0, 100.0, 200.0, 50.0, 50.0, 140.0, 100.0, 1), Refusing_NaN(NAN_RETURN)),
    With(SWEEP(Calc_Support_Compression_Ratio, 0, 100.0, 200.0, 50.0, 50.0, 140.0, 100.0, 1, 1000.0, 1.0, 11000.0, 24.0), Refusing_NaN(NAN_RETURN)),
    With(SWEEP(Calc_Support_Stiffness_Share, 0, 100.0, 200.0, 50.0, 50.0, 140.0, 100.0, 1, 1000.0, 1.0, 24.0), Refusing_NaN(NAN_RETURN)),
    With(SWEEP(Calc_Effective_Contact_Areas, 50.0, 50.0, 140.0, 1.0, 100.0, p.out + 0, p.out + 1, p.out + 2), NAN_OUTPUTS),
    With(SWEEP(Calc_kc90_Reduction, 1.0 /*?a*/, 100.0, 1), Refusing_NaN(NAN_RETURN)),
    With(SWEEP(Calc_End_Support_Load, 1.0 /*?a*/, 4000.0, 625.0, 1.0, 2.0, 10.0, 1.0, 1.0 /*?h1*/, 1.0 /*?h2*/), Refusing_NaN(NAN_RETURN)),
    With(SWEEP(Calc_Inner_Support_Load, 1.0 /*?a*/, 4000.0, 625.0, 1.0, 2.0, 10.0, 1.0, 1.0 /*?h1*/, 1.0 /*?h2*/), Refusing_NaN(NAN_RETURN)),
    With(SWEEP(Bolt_Hole_Diameter, 12.0), Refusing_NaN(Allowed{}, 0.0)),
    SWEEP(Has_4d_Beyond_Point, 12.0, 140.0, 60.0, 60.0),
    With(SWEEP(Calc_kv_Notch, 5.0, 1.0, 200.0, 0.5, 1.0), Refusing_NaN(NAN_RETURN)),
    With(SWEEP(Calc_Combined_Reduction_Capped, 1.0 /*?a*/, 100.0, 1.0, 12.0), Refusing_NaN(NAN_RETURN)),
    With(SWEEP(Calc_Combined_Reduction, 1.0 /*?a*/, 100.0, 1.0, 12.0), Refusing_NaN(NAN_RETURN)),
    With(SWEEP(Calc_Ratio_Correction, 1.0 /*?a*/, 100.0, 1.0), Refusing_NaN(NAN_RETURN)),
    With(SWEEP(Calc_Cut_Factor, 100.0, 10.0, 20.0, p.out + 0, p.out + 1), Refusing_NaN(NAN_RETURN_AND_OUTPUTS)),
    With(SWEEP(Calc_Fixed_End_Reaction, 1.0 /*?a*/, 100.0, 1.0, p.out + 0), Refusing_NaN(NAN_RETURN_AND_OUTPUTS)),
    With(SWEEP(Calc_Fixed_End_Reaction_Far, 1.0 /*?a*/, 100.0, 1.0, p.out + 0), Refusing_NaN(NAN_RETURN_AND_OUTPUTS)),
    With(SWEEP(Calc_Factor_By_Length, 1.0), Refusing_NaN(NAN_RETURN)),
    With(SWEEP(Calc_Mean_Or_Weighted, 0, 1.0 /*?a*/, 100.0), Refusing_NaN(Allowed{}, -1.0)),
    With(SWEEP(Calc_Min_Plus_Share, 0, 100.0, 1.0, 12.0), Refusing_NaN(Allowed{}, -1.0)),
    With(SWEEP(Calc_Reduction_450, 1.0), Refusing_NaN(Allowed{}, -1.0)),
    With(SWEEP(Calc_Parabolic_Term, 1.0 /*?a*/, 100.0, 1.0), Refusing_NaN(Allowed{}, -1.0)),
    With(SWEEP(Calc_Ratio_0008, 1.0 /*?a*/, 100.0), Refusing_NaN(Allowed{}, -1.0)),
    With(SWEEP(Calc_Half_Product, 1.0 /*?a*/, 100.0, 1.0, 12.0), Refusing_NaN(Allowed{}, -1.0)),
    With(SWEEP(Calc_Power_Factor_184, 1.0 /*?a*/, 100.0, 1.0), Refusing_NaN(NAN_RETURN)),
    With(SWEEP(Calc_Directional_Stiffness, 0.5, 100.0, 1.0, 12.0), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_Directional_Factor, 1.0 /*?a*/, 100.0, 1.0, 0.5), Refusing_NaN(Allowed{}, 1e-7)),
    With(SWEEP(Calc_Least_Of_Three_A, 1.0 /*?a*/, 100.0, 1.0, 12.0, 10.0, 24.0, 1.0, 200.0, 140.0, 1.0 /*?m*/, p.iout + 0, p.out + 0, p.out + 1, p.out + 2), Refusing_NaN(NAN_RETURN_AND_OUTPUTS)),
    With(SWEEP(Calc_Least_Of_Three_B, 1.0 /*?a*/, 100.0, 1.0, 12.0, 10.0, 24.0, p.iout + 0, p.out + 0, p.out + 1, p.out + 2), Refusing_NaN(NAN_RETURN_AND_OUTPUTS)),
    With(SWEEP(Calc_Percent_Ratio, 1.0 /*?a*/, 100.0, 1.0, p.out + 0), Refusing_NaN(NAN_RETURN_AND_OUTPUTS)),
    With(SWEEP(Calc_Quadratic_Ratio_Sum, 1.0 /*?a*/, 100.0, 1.0, 12.0, 10.0, 24.0, 1.0), Refusing_NaN(NAN_RETURN)),
    With(SWEEP(Calc_Quotient_Chain, 1.0 /*?a*/, 100.0, 1.0, 12.0, 10.0), Refusing_NaN(NAN_RETURN)),
    With(SWEEP(Calc_Cubic_Ratio_Term, 1.0 /*?a*/, 100.0, 1.0, 12.0, 10.0), Refusing_NaN(NAN_RETURN)),
    With(SWEEP(Calc_Shear_Ratio_Term, 1.0 /*?a*/, 100.0, 1.0, 12.0, 10.0, 24.0, 1.0), Refusing_NaN(NAN_RETURN)),
    SWEEP(Fermacell_Thickness, 5),
    SWEEP(Baubuche_Board_Thickness, 5),
    With(SWEEP(Calc_Min_Spacings, 30, 1, 1, 0, 0, 0, 350.0, 12.0, 12.0, 0.5, 45.0, p.out + 0, p.out + 1, p.out + 2, p.out + 3, p.out + 4, p.out + 5), INF_OUTPUTS),
    With(SWEEP(Calc_Slip_Modulus, 30, 1, 12.0, 0, 5, 60.0, 0, 5, 80.0, p.user), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_kc90, 0, 100.0, 200.0, 0), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_kc90_2, 0, 100.0, 200.0, 0), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_k90, 12.0, 0), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_fh0_Bolt, 12.0, 350.0), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_k_cr, 0, 4.0), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_kh_Member, 0, 100.0), Refusing_NaN(Allowed{}, 1.0)),
    With(SWEEP(Get_Washer_Diameter, 12.0, 0), Refusing_NaN(Allowed{}, -1.0)),
    SWEEP(Material_Group_Code, 0, 1.0),
    With(SWEEP(Calc_Linear_25_30, 0, 1.0 /*?a*/, 100.0), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_Connector_Min_Side_Thickness, 15.0), INF_RETURN),
    With(SWEEP(Calc_Connector_Min_Middle_Thickness, 15.0), INF_RETURN),
    With(SWEEP(Calc_Bending_Resistance, 0, 5, 0, 200.0, 100.0, 1e6, 1.3, p.out + 0), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_Tension_Resistance, 0, 0, 0, 5, 0, 200.0, 100.0, 20000.0, 1.3, p.out + 0), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_Compression_Resistance, 0, 5, 16, 0, 200.0, 20000.0, 1.3), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_Shear_Resistance, 0, 5, 0, 200.0, 20000.0, 1.3), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_Fastener_Tensile_Strength, 30, 1, 0, 5, 0, 200.0, 100.0, p.out + 0), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Calc_Fastener_Tensile_Resistance, 30, 1, 0, 5, 0, 200.0, 100.0, 20000.0, 1.3, p.out + 0), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Required_Thickness_My, 30, 0, 12.0, 0, 400.0, false), Refusing_NaN(Allowed{}, 0.0)),
    With(SWEEP(Required_Thickness_Member_2, 100000.0, 20.0, 20.0, 12.0), Refusing_NaN(INF_RETURN, HUGE_VAL)),
    With(SWEEP(Calc_Required_Thickness_Steel, 30, 1, 0, 12.0, 1, 0, 0.5, 400.0, 60.0, 350.0, 0, 5, 5, p.user, p.user), INF_RETURN),
    With(SWEEP(Calc_Required_Thickness, 30, 1, 0, 12.0, 1, 0, 0.3, 0.3, 1.0, 400.0, 60.0, 80.0, 350.0, 350.0, 0, 0, 5, 5, p.user, p.user), INF_RETURN),
    With(SWEEP(Calc_Required_Thickness_1, 12.0, 30, 1, 0, 1, 0, 0.3, 0.3, 1.0, 400.0, 60.0, 80.0, 350.0, 350.0, 0, 0, 5, 5, p.user, p.user), INF_RETURN),
    With(SWEEP(Calc_Required_Thickness_2, 12.0, 30, 1, 0, 1, 0, 0.3, 0.3, 1.0, 400.0, 60.0, 80.0, 350.0, 350.0, 0, 0, 5, 5, p.user, p.user), INF_RETURN),
    With(SWEEP(Calc_Required_Thickness_Middle, 1, 12.0, 140.0, 90.0, 30, 1, 0, 1, 0, 0.3, 0.3, 1.0, 400.0, 60.0, 80.0, 350.0, 350.0, 0, 0, 5, 5, p.user, p.user), INF_RETURN),
    With(SWEEP(Calc_Required_Thickness_Thin_Plate, 12.0, 30, 1, 0, 1, 0, 0.5, 1.0, 400.0, 60.0, 350.0, 0, 5, p.user, p.user), INF_RETURN),
    With(SWEEP(Calc_Required_Thickness_Thick_Plate, 12.0, 30, 1, 0, 1, 0, 0.5, 1.0, 400.0, 60.0, 350.0, 0, 5, p.user, p.user), INF_RETURN),
    SWEEP(Get_Fastener_Type_Name, 30, 0),
    SWEEP(Get_Fastener_Type_Name_1252, 30, 0),
    SWEEP(Is_Wood_Screw, 2),
    SWEEP(Is_Spax_Screw, 11),
    SWEEP(Is_Assy_Screw, 14),
    SWEEP(Is_Full_Thread_Screw, 14, 0, 0),
    SWEEP(Has_Countersunk_Head, 14, 0),
    SWEEP(Is_Special_Nail, 16),
    SWEEP(Is_Nail, 0),
    SWEEP(Is_Nail_or_Screw, 0),
    SWEEP(Is_Pin_Fastener, 30),
    SWEEP(Is_Connector, 25),
    SWEEP(Lateral_Design_Type, 14, 8.0),
    SWEEP(Connector_Partner_Type, 25),
    SWEEP(Connector_Base_Type, 31),
    SWEEP(Is_Panel_Material, 4),
    SWEEP(Is_Board_Material, 5),
    SWEEP(Is_IJoist_Material, 10),
    SWEEP(Is_Solid_Timber_Material, 0),
    SWEEP(Is_Metal_Plate_Material, 12),
    SWEEP(Is_Glulam_Material, 2),
    SWEEP(Is_LVL_Material, 17),
    SWEEP(Is_Solid_or_Glulam_Material, 0),
    SWEEP(Fastener_Type_from_List, 3, 1, 1, LIST_CODES),
    SWEEP(Fastener_Type_to_List, 30, p.iout + 0, p.iout + 1),
    SWEEP(Assy_Head_Name, 4),
    SWEEP(Spax_Head_Name, 4),
    SWEEP(Assy_Thread_Name, 1),
    SWEEP(Spax_Thread_Name, 1),
    SWEEP(Assy_Tip_Name, 1),
    SWEEP(Spax_Tip_Name, 1),
    With(SWEEP(Assy_Small_Screw_Head_Value, 4, 3.0), Refusing_NaN(Allowed{}, -20.0)),
    SWEEP_AS(Show_Fastener_Bitmap, Bitmap_On_Area, 30, FRESH_AREA, 10, 20, 77),
    SWEEP(Fastener_Bitmap_File, 30),
    SWEEP_AS(Add_Coded_Choice_List, Coded_List_On_Area, FRESH_AREA, 5, 6, CODED, Display, 0, 8, 3, p.iout + 0, p.iout + 1),
    SWEEP(Calc_Lateral_Capacity, 30, 400.0, 1, 12.0, 140.0, 90.0, 1, 0, 0, 0, 60.0, 80.0, 350.0, 350.0, 0, 0, 5, 5, p.user, p.user, p.out + 0, p.iout + 0, p.out + 1, p.out + 2, p.out + 3),

    };
    return t;
}

// The functions the connection headers declare that take numbers (a number, a record or a user
// screw, by value or through a pointer), read from the headers as they stand.
std::set<std::string> Declared_Numeric_Functions()
{
    // A set, so a name declared in several headers or with several overloads counts once. The
    // headers may also be read in any order, which matters because readdir promises none.
    std::set<std::string> names;
    std::vector<std::string> files;
    // Both folders are named because the scan does not descend into subfolders. A further folder
    // of headers would have to be added here for its functions to be demanded of the table.
    for (const std::string dir : {DECK61_SOURCE_DIR "/connections/", DECK61_SOURCE_DIR "/connections/vocabulary/"}) {
        DIR *d = opendir(dir.c_str());
        // A folder that cannot be opened is passed over without a message here. The minimum number
        // of functions asserted by the calling test is what guards against a scan that found next
        // to nothing.
        if (!d)
            continue;
        while (dirent *e = readdir(d)) {
            const std::string n = e->d_name;
            if (n.size() > 2 && n.compare(n.size() - 2, 2, ".h") == 0)
                files.push_back(dir + n);
        }
        closedir(d);
    }
    // Comments go first, so that a semicolon, brace or parenthesis inside one cannot split a
    // statement or look like a declaration. The block form uses [\s\S] because a dot does not
    // match a line break, and the lazy *? stops at the first closing mark.
    const std::regex comment("//[^\n]*|/\\*[\\s\\S]*?\\*/");
    // Captures the name and the parameter list of a statement that ends in a parenthesis, with an
    // optional const after it. It is anchored only at the end, so a preprocessor line gathered
    // before the declaration does no harm. A parameter list that itself contains parentheses is
    // not matched.
    const std::regex decl("([A-Za-z_]\\w*)\\s*\\(([^()]*)\\)\\s*(const\\s*)?$");
    // A numeric type counts only if no asterisk follows it: "double d" and "int codes[]" match,
    // while "double *out" is an output and does not. The record and the user screw count with or
    // without an asterisk. EC5_Connection_Result is left out, since the underscore after
    // EC5_Connection is no word boundary.
    const std::regex number("\\b(double|int|unsigned|float|int64_t|long)\\b[^*]*$|EC5_Connection\\b(?!_Result)|EC5_User_Screw");
    for (const std::string &file : files) {
        std::ifstream in(file);
        std::stringstream ss;
        ss << in.rdbuf();
        const std::string text = std::regex_replace(ss.str(), comment, "");
        // Top-level statements: text outside braces, up to a ';' or an opening brace.
        std::string statement;
        // Counts open braces. Only text at depth 0 is gathered, so the bodies of functions and
        // structs are ignored, and so would be a declaration placed inside the braces of a
        // namespace.
        int depth = 0;
        for (char ch : text) {
            // A semicolon ends a prototype and an opening brace ends the head of an inline
            // function, so both kinds of declaration are caught by the same test.
            if (ch == '{' || ch == ';') {
                if (depth == 0) {
                    std::smatch m;
                    // Joins a declaration spread over several lines into one with single spaces.
                    // The trimming that follows matters for the test for "struct ", which looks
                    // only at the very start of the statement.
                    std::string s = std::regex_replace(statement, std::regex("\\s+"), " ");
                    s = std::regex_replace(s, std::regex("^\\s+|\\s+$"), "");
                    if (std::regex_search(s, m, decl) && s.find("struct ") != 0) {
                        const std::string params = m[2];
                        std::stringstream ps(params);
                        std::string p;
                        bool numeric = false;
                        // One numeric parameter is enough. A default value is cut off at the
                        // equals sign, so that only the type and name are matched; without one,
                        // find returns npos and substr keeps the whole parameter.
                        while (std::getline(ps, p, ','))
                            numeric = numeric || std::regex_search(p.substr(0, p.find('=')), number);
                        if (numeric)
                            names.insert(m[1]);
                    }
                    // Done only at depth 0, and whether or not the statement was a declaration, so
                    // that the next one starts empty.
                    statement.clear();
                }
                // The depth goes up after the statement has been handled, so that the head before
                // the brace is still judged as top-level text.
                if (ch == '{')
                    ++depth;
                continue;
            }
            if (ch == '}') {
                --depth;
                // Lets the text after a closing brace start a new statement. The semicolon that
                // ends a struct then closes an empty one, which matches nothing.
                statement.clear();
                continue;
            }
            if (depth == 0)
                statement += ch;
        }
    }
    return names;
}

class Sweep : public Connection_Test {};

TEST_F(Sweep, EveryDeclaredFunctionThatTakesNumbersIsInTheTable)
{
    const std::set<std::string> declared = Declared_Numeric_Functions();
    // Without this floor an empty or nearly empty scan, say from a wrong source folder, would
    // leave the loop below with nothing to compare and the test would pass. ASSERT stops the test
    // at that point.
    ASSERT_GT(declared.size(), 200u);
    std::set<std::string> listed;
    for (const Entry &e : Table())
        listed.insert(e.name);
    // The check goes one way only: a row whose name the scan does not find is no error, so the
    // table may also hold functions whose parameters the patterns do not count as numbers.
    for (const std::string &name : declared)
        EXPECT_TRUE(listed.count(name)) << name << " takes numbers and is not swept";
}

TEST_F(Sweep, EveryFunctionRefusesOrGivesFiniteNumbers)
{
    // The whole table is run once per rule set, because the same arguments can take different
    // branches under each.
    for (Regime regime : {NO_ANNEX, ANNEX_FLAG0, ANNEX_FLAG1}) {
        Use(regime);
        // The messages built in Run_Sweep name the function and the spoilt argument but not the
        // rule set; the trace adds it to every failure within this turn of the loop.
        SCOPED_TRACE(Regime_Name(regime));
        for (const Entry &e : Table())
            e.run(e);
    }
    // The sweep leaves the module's settings as it found them.
    Set_Connection_Alu_GammaM(1.25);
    // Append_Connection_Note is swept too, so notes may be left over from its calls.
    Reset_Connection_Notes();
    // Clears the sheet and area that Area_For_Call made for its last call.
    View_Areas_Reset();
    WKE_Sheets_Reset();
    WKE_Screen_Reset();
}

}  // namespace

}  // namespace sweep_test

// Ease curves: known values, ends, symmetry between in, out and in-out forms, and the name table.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/tween/Ease.h"
#include "tests/support/CaseNames.h"

namespace {

using namespace engine;
using namespace engine::tween;

// Checks Evaluate at tabulated points and by rules that hold for whole groups of curves, then
// EaseName and ParseEase against each other. The loops turn the numbers from 0 to kEaseCount - 1
// into Ease values, so the enumerators must be consecutive. The mirror test further needs each
// family from InSine on to be stored in the order In, Out, InOut.
struct EaseCase {
    Ease ease;
    float t;
    float expected;
};
// GoogleTest finds this by its name and parameter type, and prints a failing case with it instead
// of raw bytes.
void PrintTo(const EaseCase& c, std::ostream* os) {
    *os << EaseName(c.ease) << " at " << c.t;
}

class EaseValueTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValueTest, MatchesTheCurve) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << EaseName(c.ease) << " at " << c.t;
}

// Expected values follow from the curve formulas: OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375, and
// InExpo at 0.5 is 2 to the power -5 = 0.03125. InBack is negative early on because it first pulls
// back below the start.
INSTANTIATE_TEST_SUITE_P(
    KnownValues, EaseValueTest,
    ::testing::Values(EaseCase{Ease::Linear, 0.25f, 0.25f}, EaseCase{Ease::Linear, 0.75f, 0.75f},
                      EaseCase{Ease::OutQuad, 0.25f, 0.4375f}, EaseCase{Ease::OutQuad, 0.5f, 0.75f},
                      EaseCase{Ease::OutQuad, 0.75f, 0.9375f}, EaseCase{Ease::InOutSine, 0.25f, 0.1464466f},
                      EaseCase{Ease::InOutSine, 0.5f, 0.5f}, EaseCase{Ease::InOutSine, 0.75f, 0.8535534f},
                      EaseCase{Ease::OutCubic, 0.25f, 0.578125f}, EaseCase{Ease::OutCubic, 0.5f, 0.875f},
                      EaseCase{Ease::OutCubic, 0.75f, 0.984375f}, EaseCase{Ease::InBack, 0.25f, -0.0641366f},
                      EaseCase{Ease::InBack, 0.5f, -0.0876975f}, EaseCase{Ease::InBack, 0.75f, 0.1825903f},
                      EaseCase{Ease::OutQuart, 0.25f, 0.68359375f}, EaseCase{Ease::OutQuart, 0.5f, 0.9375f},
                      EaseCase{Ease::OutQuart, 0.75f, 0.99609375f},
                      EaseCase{Ease::OutBounce, 0.5f, 0.765625f}, EaseCase{Ease::InExpo, 0.5f, 0.03125f}),
    quor::test::NameBy([](const EaseCase& c) {
        // Test names must be unique and free of characters such as a decimal point, so curve and
        // time are joined and the time goes through NumberName.
        return std::string(EaseName(c.ease)) + "At" + quor::test::NumberName(c.t);
    }));

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndClampsItsInput) {
    for (int i = 0; i < kEaseCount; ++i) {
        Ease e = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(EaseName(e)));
        // The ends must be met almost exactly: the bare exponential formula would give 2 to the
        // power -10, about 0.001, at 0 and fail here.
        EXPECT_FLOAT_EQ(Evaluate(e, 0), 0);
        EXPECT_FLOAT_EQ(Evaluate(e, 1), 1);
        EXPECT_FLOAT_EQ(Evaluate(e, -0.5f), 0);
        EXPECT_FLOAT_EQ(Evaluate(e, 1.5f), 1);
        EXPECT_TRUE(std::isfinite(Evaluate(e, 0.37f)));
    }
}

// Out(t) = 1 - In(1 - t) and InOut(t) + InOut(1 - t) = 1 for every family.
TEST(EaseTest, OutIsTheMirrorOfInAndInOutIsPointSymmetric) {
    // Starts past Linear, which has no mirrored forms, and moves on by one family of three.
    for (int first = static_cast<int>(Ease::InSine); first < kEaseCount; first += 3) {
        Ease in = static_cast<Ease>(first), out = static_cast<Ease>(first + 1),
             inOut = static_cast<Ease>(first + 2);
        SCOPED_TRACE(std::string(EaseName(in)));
        // "OutSine" without "Out" and "InSine" without "In" both leave "Sine". A changed enum
        // order stops here, before curves of different families are compared.
        ASSERT_EQ(EaseName(out).substr(3), EaseName(in).substr(2));
        for (float t : {0.1f, 0.3f, 0.45f, 0.6f, 0.9f}) {
            EXPECT_NEAR(Evaluate(out, t), 1 - Evaluate(in, 1 - t), 1e-5f) << t;
            EXPECT_NEAR(Evaluate(inOut, t) + Evaluate(inOut, 1 - t), 1, 1e-5f) << t;
        }
    }
}

TEST(EaseTest, BackCurvesOvershootByTheGivenAmount) {
    // A larger third argument dips deeper: at 0.3 about -0.16 with 3, against about -0.08 with the
    // default.
    EXPECT_LT(Evaluate(Ease::InBack, 0.3f, 3.f), Evaluate(Ease::InBack, 0.3f));
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.f);
    EXPECT_NEAR(Evaluate(Ease::InBack, 0.5f, 0.f), 0.125f, 1e-6f);  // no overshoot: a plain cubic
}

TEST(EaseTest, NamesRoundTripAndUnknownNamesAreRejected) {
    for (int i = 0; i < kEaseCount; ++i) {
        Ease e = static_cast<Ease>(i);
        auto parsed = ParseEase(EaseName(e));
        // Fatal, because the next line dereferences the optional.
        ASSERT_TRUE(parsed.has_value()) << i;
        EXPECT_EQ(*parsed, e);
    }
    EXPECT_EQ(EaseName(Ease::OutQuad), "OutQuad");
    // Parsing is case-sensitive.
    EXPECT_FALSE(ParseEase("outquad").has_value());
    EXPECT_FALSE(ParseEase("").has_value());
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

}  // namespace

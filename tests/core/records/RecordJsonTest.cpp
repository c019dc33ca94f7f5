/*
 * Checks the JSON text of the saved records in both directions. WriteRecord must give a fixed
 * field order and text that ReadRecord turns back into the same values, down to the bits of each
 * float. ReadRecord must fill absent keys with defaults, and must report damaged text without
 * touching the record it was given. Most tests start from the Filled records, whose values differ
 * from the defaults, so a field that was skipped, reset or half loaded shows up in a comparison.
 */
#include "core/records/RecordJson.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace medal {
namespace {

using ::testing::HasSubstr;

// Builds the JSON text of a list of false values without spaces, as the writer prints it:
// Falses(3) gives [false,false,false] and Falses(0) gives [].
std::string Falses(int count) {
    std::string list = "[";
    for (int i = 0; i < count; ++i) list += i == 0 ? "false" : ",false";
    return list + "]";
}

// Sets loadFlag because ReadRecord rejects a text in which it is absent or false. Taking no
// arguments lets each instantiation fit the plain function pointer in DefaultCase.
template <class R>
std::string WriteLoaded() {
    R record;
    record.loadFlag = true;
    return WriteRecord(record);
}

struct DefaultCase {
    const char* record;
    std::string (*write)();
    std::string expected;
    // GoogleTest finds this by argument-dependent lookup and prints the record's name instead of
    // the raw bytes of the struct.
    friend void PrintTo(const DefaultCase& c, std::ostream* out) { *out << c.record; }
};

class DefaultFiles : public ::testing::TestWithParam<DefaultCase> {};

TEST_P(DefaultFiles, HoldEveryFieldInOrderWithItsDefault) {
    EXPECT_EQ(GetParam().write(), GetParam().expected);
}

// The texts are compared whole, so a renamed key, a moved field, a changed default or another
// number format fails here. Floats are expected in their shortest form that still reads back as a
// float: 0.4f appears as 0.4, not as the longer decimal of its double value, and 1.0f keeps its
// fraction as 1.0. The lambda at the end turns the record name into the test name, so names must
// be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Records, DefaultFiles,
    ::testing::Values(
        DefaultCase{"StrikeData", WriteLoaded<StrikeData>, R"({"betLV":1,"loadFlag":true})"},
        DefaultCase{"VideoSlotData", WriteLoaded<VideoSlotData>, R"({"betLV":1,"loadFlag":true})"},
        DefaultCase{"OvercomeData", WriteLoaded<OvercomeData>,
                    R"({"holdFlag":[false,false,false],"bet":10,"loadFlag":true})"},
        DefaultCase{"MyData", WriteLoaded<MyData>,
                    R"({"achievements":)" + Falses(50) +
                        R"(,"haveMedal":500,"playTime":0,"goldJP_Count":0,"goldJP_Max":0,)"
                        R"("silverJP_Count":0,"silverJP_Max":0,"superJP_Count":0,"superJP_Max":0,)"
                        R"("premiumJP_Count":0,"premiumJP_Max":0,"feverMax":0,"betGameMax":0,)"
                        R"("rushChanceMax":0,"strikeGameMax":0,"freeSpinCount":0,)"
                        R"("videoSlotTotalMax":0,"videoSlotSingleMax":0,"userName":"",)"
                        R"("loadFlag":true})"},
        DefaultCase{"PusherData", WriteLoaded<PusherData>,
                    R"({"slotStockList":[],"directJPC_List":[],"clunClosePockets":)" + Falses(8) +
                        R"(,"feverEndFlag":)" + Falses(8) + R"(,"squaresFlag":)" + Falses(20) +
                        R"(,"getJPType":0,"goldJP":1500,"silverJP":1000,"superJP":2000,)"
                        R"("premiumJP":1000,"clunStep":0,"sjpStep":0,"medalPayout":0,)"
                        R"("ballPayout":3,"jpPayout":0,"getJPValue":0,"feverWinMedal":0,)"
                        R"("feverRound":1,"pmcGauge":0.0,"pusherPos":0.0,"jpFlag":false,)"
                        R"("feverFlag":false,"loadFlag":true})"},
        DefaultCase{"FieldData", WriteLoaded<FieldData>,
                    R"({"m_pos":[],"m_rot":[],"m_vel":[],"m_rotVel":[],"b_pos":[],"b_rot":[],)"
                    R"("b_vel":[],"b_rotVel":[],"loadFlag":true})"},
        DefaultCase{"OptionData", WriteLoaded<OptionData>,
                    R"({"unlockFlag":[false,false,false,false,false],"goldJP_InitValue":1500,)"
                    R"("silverJP_InitValue":1000,"superJP_InitValue":2000,)"
                    R"("premiumJP_InitValue":1000,"edgeAngle":20,"medalDesign":0,)"
                    R"("frameRate":30,"pusherGameRate":1,"bgmVolume":1.0,"seVolume":1.0,)"
                    R"("voiceVolume":1.0,"fieldFrameColor":0.4,"medalFrameColor":0.15,)"
                    R"("ballColor":0.35,"jpPayoutSpeed":0.05,"gameSpeed":1.0,"loadFlag":true})"}),
    [](const auto& info) { return std::string(info.param.record); });

// Floats that trip up naive writers: a shortest decimal that a double reader would round to the
// neighbouring float, the extremes, subnormals and negative zero.
const float kHardFloats[] = {0.4f,
                             0.1f,
                             1.0f / 3.0f,
                             7.038531e-26f,
                             -7.038531e-26f,
                             std::numeric_limits<float>::max(),
                             std::numeric_limits<float>::lowest(),
                             std::numeric_limits<float>::min(),
                             std::numeric_limits<float>::denorm_min(),
                             -0.0f,
                             16777217.0f,
                             6.2831855f};

// Records with no field left at its default.
MyData FilledMyData() {
    MyData r;
    // Sets indexes 0, 3, 6 and so on up to 48, so a list that is shifted or reversed does not
    // compare equal.
    for (std::size_t i = 0; i < r.achievements.size(); i += 3) r.achievements[i] = true;
    r.haveMedal = 999999999;
    r.playTime = 3599999;
    r.goldJP_Count = 1;
    // The two ends of the int range must survive, one positive and one negative.
    r.goldJP_Max = std::numeric_limits<int>::max();
    r.silverJP_Count = 2;
    r.silverJP_Max = std::numeric_limits<int>::min();
    r.superJP_Count = 3;
    r.superJP_Max = 4;
    r.premiumJP_Count = 5;
    r.premiumJP_Max = 6;
    r.feverMax = 7;
    r.betGameMax = 8;
    r.rushChanceMax = 9;
    r.strikeGameMax = 10;
    r.freeSpinCount = 11;
    r.videoSlotTotalMax = 12;
    r.videoSlotSingleMax = 13;
    // Mixes multi-byte UTF-8 with a quote, a backslash, a newline and a tab, which JSON must
    // escape inside a string.
    r.userName = "メダル \"王\"\\\n\t";
    r.loadFlag = true;
    return r;
}

PusherData FilledPusherData() {
    PusherData r;
    r.slotStockList = {0, 3, -1, 7};
    r.directJPC_List = {2};
    // Flags are set at the last or first index, where an off-by-one in reading a fixed-size list
    // would show.
    r.clunClosePockets[7] = true;
    r.feverEndFlag[0] = true;
    r.squaresFlag[19] = true;
    // The type is stored as a number and checked on reading: the damaged cases below expect 6 and
    // -1 to be refused.
    r.getJPType = JPType::Orvel;
    r.goldJP = 1;
    r.silverJP = 2;
    r.superJP = 3;
    r.premiumJP = 4;
    r.clunStep = 5;
    r.sjpStep = 6;
    r.medalPayout = 7;
    r.ballPayout = 8;
    r.jpPayout = 9;
    r.getJPValue = 10;
    r.feverWinMedal = 11;
    r.feverRound = 12;
    r.pmcGauge = 99.99f;
    r.pusherPos = 6.2831855f;
    r.jpFlag = true;
    r.feverFlag = true;
    r.loadFlag = true;
    return r;
}

FieldData FilledFieldData() {
    FieldData r;
    std::vector<Vec3>* lists[] = {&r.m_pos, &r.m_rot, &r.m_vel, &r.m_rotVel,
                                  &r.b_pos, &r.b_rot, &r.b_vel, &r.b_rotVel};
    int k = 0;
    for (std::vector<Vec3>* list : lists) {
        // The counter k runs on across the lists, so z differs in each of the 8 * 12 = 96 vectors,
        // from 0 to 0.95. Without it the eight lists would be equal, and two lists swapped under
        // each other's key would go unnoticed.
        for (const float f : kHardFloats) list->push_back(Vec3(f, -f, float(k++) * 0.01f));
    }
    r.loadFlag = true;
    return r;
}

OptionData FilledOptionData() {
    OptionData r;
    r.unlockFlag = {true, false, true, false, true};
    r.goldJP_InitValue = 1;
    r.silverJP_InitValue = 2;
    r.superJP_InitValue = 3;
    r.premiumJP_InitValue = 4;
    r.edgeAngle = 35;
    r.medalDesign = 2;
    r.frameRate = 60;
    r.pusherGameRate = 10;
    r.bgmVolume = 0.3f;
    r.seVolume = 0.7f;
    r.voiceVolume = 0.0f;
    r.fieldFrameColor = 7.038531e-26f;
    r.medalFrameColor = std::numeric_limits<float>::denorm_min();
    // The largest float below 1; a writer that prints too few digits would turn it into 1.
    r.ballColor = 0.99999994f;
    r.jpPayoutSpeed = 0.01f;
    r.gameSpeed = 2.5f;
    r.loadFlag = true;
    return r;
}

// Designated initializers must follow the order in which the struct declares its fields.
StrikeData FilledStrikeData() { return {.betLV = 5, .loadFlag = true}; }
OvercomeData FilledOvercomeData() {
    return {.holdFlag = {true, false, true}, .bet = 50, .loadFlag = true};
}
VideoSlotData FilledVideoSlotData() { return {.betLV = 9, .loadFlag = true}; }

// Lets the typed tests ask for a filled record by type alone. The general template has no body, so
// a record type added to the tests without its own specialization fails to link instead of being
// tested with default values.
template <class R>
R Filled();
template <>
MyData Filled() {
    return FilledMyData();
}
template <>
PusherData Filled() {
    return FilledPusherData();
}
template <>
FieldData Filled() {
    return FilledFieldData();
}
template <>
OptionData Filled() {
    return FilledOptionData();
}
template <>
StrikeData Filled() {
    return FilledStrikeData();
}
template <>
OvercomeData Filled() {
    return FilledOvercomeData();
}
template <>
VideoSlotData Filled() {
    return FilledVideoSlotData();
}

// Equality of floats by their bits, so that -0 and 0 differ.
template <class R>
bool SameBits(const R& a, const R& b) {
    bool same = true;
    auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f); };
    // Fields hands the visitor each key with a pointer to its member, so a field listed there is
    // compared without being named here. The visitor cannot stop the walk; once same is false, the
    // && keeps it false.
    R::Fields([&](const char*, auto member) {
        const auto& x = a.*member;
        const auto& y = b.*member;
        using T = std::remove_cvref_t<decltype(x)>;
        // The branches must be if constexpr, because bits() would not compile for lists, strings
        // or flags.
        if constexpr (std::is_same_v<T, float>) {
            same = same && bits(x) == bits(y);
        } else if constexpr (std::is_same_v<T, std::vector<Vec3>>) {
            // The sizes are compared first, and the loop runs only while same holds. Otherwise a
            // longer x would index past the end of y. The components are compared by bits because
            // == on floats would take -0 for 0.
            same = same && x.size() == y.size();
            for (std::size_t i = 0; same && i < x.size(); ++i)
                same = bits(x[i].x) == bits(y[i].x) && bits(x[i].y) == bits(y[i].y) &&
                       bits(x[i].z) == bits(y[i].z);
        } else {
            // The remaining types hold no floats, so == is exact for them.
            same = same && x == y;
        }
    });
    return same;
}

template <class R>
class RecordRoundTrip : public ::testing::Test {};

using AllRecords = ::testing::Types<MyData, PusherData, FieldData, OptionData, StrikeData,
                                    OvercomeData, VideoSlotData>;
TYPED_TEST_SUITE(RecordRoundTrip, AllRecords);

// Writing the read record again must give the same text, so that loading and saving does not
// slowly alter a file. The comparison by bits covers what the text alone cannot: both texts would
// also agree if writer and reader lost the same detail.
TYPED_TEST(RecordRoundTrip, ReadsBackBitForBitAndRewritesTheSameText) {
    const TypeParam original = Filled<TypeParam>();
    const std::string text = WriteRecord(original);
    TypeParam read;
    const ReadResult result = ReadRecord(read, text);
    ASSERT_TRUE(result.ok()) << result.problem << "\n" << text;
    EXPECT_TRUE(SameBits(read, original)) << text;
    EXPECT_EQ(WriteRecord(read), text);
}

// Reading starts from a filled record, so an absent key has to be set back to its default; merely
// leaving the old value in place would fail. The unknown keys hold a nested list and a null to
// show that their values are skipped whatever their shape.
TYPED_TEST(RecordRoundTrip, MissingKeysTakeTheDefaultAndUnknownKeysAreIgnored) {
    TypeParam record = Filled<TypeParam>();
    const ReadResult result =
        ReadRecord(record, R"({"notAField":[1,{"x":"y"}],"loadFlag":true,"extra":null})");
    ASSERT_TRUE(result.ok()) << result.problem;
    TypeParam expected;
    expected.loadFlag = true;
    EXPECT_EQ(record, expected);
}

TEST(RecordFloats, AnyFiniteFloatReadsBackExactly) {
    // The fixed seed makes each run test the same 60000 floats, so a failure can be repeated.
    std::mt19937 random(7);
    FieldData field;
    field.loadFlag = true;
    while (field.m_pos.size() < 20000) {
        Vec3 v;
        for (int i = 0; i < 3; ++i) {
            // Random bits reach subnormals and extreme exponents that a uniform range would hardly
            // hit. Patterns with all exponent bits set are infinities or NaN, about 1 in 256, and
            // are drawn again because they are not written as they are.
            do v[i] = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
            while (!std::isfinite(v[i]));
        }
        field.m_pos.push_back(v);
    }
    const std::string text = WriteRecord(field);
    FieldData read;
    ASSERT_TRUE(ReadRecord(read, text).ok());
    EXPECT_TRUE(SameBits(read, field));
    EXPECT_EQ(WriteRecord(read), text);
}

// JSON has no literal for NaN or infinity, and the reader refuses a text with NaN in it, so
// writing one would lose the whole file. An option falls back to its own default, here 1.0, while
// a vector component becomes 0 and its finite neighbours are kept.
TEST(RecordFloats, NonFiniteValuesAreWrittenAsDefaultsSoTheFileStaysReadable) {
    OptionData options = FilledOptionData();
    options.gameSpeed = std::numeric_limits<float>::quiet_NaN();
    options.bgmVolume = -std::numeric_limits<float>::infinity();
    FieldData field;
    field.loadFlag = true;
    field.m_vel = {Vec3(std::numeric_limits<float>::infinity(), 2.0f, NAN)};

    OptionData readOptions;
    ASSERT_TRUE(ReadRecord(readOptions, WriteRecord(options)).ok());
    EXPECT_EQ(readOptions.gameSpeed, 1.0f);
    EXPECT_EQ(readOptions.bgmVolume, 1.0f);
    EXPECT_EQ(readOptions.seVolume, options.seVolume);
    FieldData readField;
    ASSERT_TRUE(ReadRecord(readField, WriteRecord(field)).ok());
    EXPECT_EQ(readField.m_vel, std::vector<Vec3>{Vec3(0.0f, 2.0f, 0.0f)});
}

TEST(RecordText, BrokenUtf8InTheNameIsStoredWithReplacementCharacters) {
    MyData data = FilledMyData();
    // The byte FF cannot occur in valid UTF-8. It comes back as U+FFFD, whose three bytes are EF
    // BF BD, and the good characters before it stay.
    data.userName = "ok\xff";
    MyData read;
    ASSERT_TRUE(ReadRecord(read, WriteRecord(data)).ok());
    EXPECT_EQ(read.userName, "ok\xEF\xBF\xBD");
}

// Reads a text over a filled record and says whether the record was left untouched.
template <class R>
ReadResult ReadOverFilled(std::string_view text, bool& untouched) {
    R record = Filled<R>();
    const ReadResult result = ReadRecord(record, text);
    // Compares with a second, newly filled copy. Plain == is enough because the filled records
    // contain no NaN, which would differ from itself.
    untouched = record == Filled<R>();
    return result;
}

// One damaged text together with the record type it is read into. That type is fixed by the
// ReadOverFilled instantiation stored in read, so cases for different records fit in one list.
struct DamagedCase {
    const char* label;
    ReadResult (*read)(std::string_view, bool&);
    std::string text;
    const char* problem;  // names the key at fault, or the kind of damage
    friend void PrintTo(const DamagedCase& c, std::ostream* out) { *out << c.label; }
};

class DamagedFiles : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedFiles, AreReportedAndChangeNothing) {
    // Starts as false so that the last check passes only if the read function has reported on the
    // record.
    bool untouched = false;
    const ReadResult result = GetParam().read(GetParam().text, untouched);
    EXPECT_TRUE(result.damaged());
    // The message shows which stage refused the text. 1e999 is too large even for a double, so
    // parsing fails as "not valid JSON". 3.5e38 parses as a double but exceeds the largest float,
    // about 3.4e38, so the key gameSpeed is named. Likewise 2147483648 is a valid number, one
    // above the int maximum, and haveMedal is named.
    EXPECT_THAT(result.problem, HasSubstr(GetParam().problem));
    EXPECT_TRUE(untouched) << "a damaged file changed the record";
}

// Every damaged object starts with a good field, so a partial change would show.
INSTANTIATE_TEST_SUITE_P(
    Records, DamagedFiles,
    ::testing::Values(
        DamagedCase{"Empty", ReadOverFilled<MyData>, "", "not valid JSON"},
        DamagedCase{"Cut", ReadOverFilled<MyData>, R"({"haveMedal":7,"loadFlag":tr)",
                    "not valid JSON"},
        DamagedCase{"TrailingText", ReadOverFilled<MyData>, R"({"loadFlag":true}x)",
                    "not valid JSON"},
        DamagedCase{"NaNLiteral", ReadOverFilled<PusherData>, R"({"pmcGauge":NaN,"loadFlag":true})",
                    "not valid JSON"},
        DamagedCase{"Array", ReadOverFilled<MyData>, "[1,2]", "not a JSON object"},
        DamagedCase{"Number", ReadOverFilled<StrikeData>, "1", "not a JSON object"},
        DamagedCase{"NoLoadFlag", ReadOverFilled<StrikeData>, R"({"betLV":3})", "loadFlag"},
        DamagedCase{"FalseLoadFlag", ReadOverFilled<StrikeData>, R"({"betLV":3,"loadFlag":false})",
                    "loadFlag"},
        DamagedCase{"StringLoadFlag", ReadOverFilled<VideoSlotData>,
                    R"({"betLV":3,"loadFlag":"true"})", "loadFlag"},
        DamagedCase{"StringForInt", ReadOverFilled<MyData>,
                    R"({"playTime":1,"haveMedal":"500","loadFlag":true})", "haveMedal"},
        DamagedCase{"FractionForInt", ReadOverFilled<MyData>,
                    R"({"playTime":1,"haveMedal":1.5,"loadFlag":true})", "haveMedal"},
        DamagedCase{"AboveIntRange", ReadOverFilled<MyData>,
                    R"({"playTime":1,"haveMedal":2147483648,"loadFlag":true})", "haveMedal"},
        DamagedCase{"BelowIntRange", ReadOverFilled<MyData>,
                    R"({"playTime":1,"feverMax":-2147483649,"loadFlag":true})", "feverMax"},
        DamagedCase{"NumberForName", ReadOverFilled<MyData>,
                    R"({"playTime":1,"userName":5,"loadFlag":true})", "userName"},
        DamagedCase{"ShortBoolArray", ReadOverFilled<MyData>,
                    R"({"achievements":[true,false],"loadFlag":true})", "achievements"},
        DamagedCase{"LongBoolArray", ReadOverFilled<OvercomeData>,
                    R"({"bet":5,"holdFlag":[true,false,true,false],"loadFlag":true})", "holdFlag"},
        DamagedCase{"NumbersInBoolArray", ReadOverFilled<OptionData>,
                    R"({"edgeAngle":5,"unlockFlag":[1,0,0,0,0],"loadFlag":true})", "unlockFlag"},
        DamagedCase{"OverflowingNumber", ReadOverFilled<PusherData>,
                    R"({"goldJP":1,"pmcGauge":1e999,"loadFlag":true})", "not valid JSON"},
        DamagedCase{"BeyondFloat", ReadOverFilled<OptionData>,
                    R"({"edgeAngle":5,"gameSpeed":3.5e38,"loadFlag":true})", "gameSpeed"},
        DamagedCase{"StringForFloat", ReadOverFilled<OptionData>,
                    R"({"edgeAngle":5,"bgmVolume":"1","loadFlag":true})", "bgmVolume"},
        DamagedCase{"UnknownJackpot", ReadOverFilled<PusherData>,
                    R"({"goldJP":1,"getJPType":6,"loadFlag":true})", "getJPType"},
        DamagedCase{"NegativeJackpot", ReadOverFilled<PusherData>,
                    R"({"goldJP":1,"getJPType":-1,"loadFlag":true})", "getJPType"},
        DamagedCase{"StringInIntList", ReadOverFilled<PusherData>,
                    R"({"slotStockList":[1],"directJPC_List":[1,"2"],"loadFlag":true})",
                    "directJPC_List"},
        DamagedCase{"VectorWithoutZ", ReadOverFilled<FieldData>,
                    R"({"m_pos":[],"m_rot":[{"x":1,"y":2}],"loadFlag":true})", "m_rot"},
        DamagedCase{"VectorAsArray", ReadOverFilled<FieldData>,
                    R"({"m_pos":[[1,2,3]],"loadFlag":true})", "m_pos"},
        DamagedCase{"ObjectForList", ReadOverFilled<FieldData>,
                    R"({"b_vel":{"x":1,"y":2,"z":3},"loadFlag":true})", "b_vel"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(StrikeDefaults, ADefaultStrikeFileReadsAsTheDefaultRecord) {
    StrikeData strike = FilledStrikeData();
    // The values in the text equal the defaults, but the record starts with betLV 5, so the 1 must
    // really be put in place.
    ASSERT_TRUE(ReadRecord(strike, R"({"betLV":1,"loadFlag":true})").ok());
    EXPECT_EQ(strike, (StrikeData{.betLV = 1, .loadFlag = true}));
}

struct StoredBet {
    const char* json;
    int bet;
};

class OvercomeStoredBet : public ::testing::TestWithParam<StoredBet> {};

// A bet outside the bet buttons' range is brought into it; the rest of the file is kept.
TEST_P(OvercomeStoredBet, IsHeldBetween10And99999) {
    OvercomeData overcome;
    // An out-of-range bet is not damage: the read must succeed, unlike a wrong type or a number
    // too large for an int, which rejects the file.
    ASSERT_TRUE(ReadRecord(overcome, GetParam().json).ok());
    EXPECT_EQ(overcome.bet, GetParam().bet);
    // These flags differ from the all-false default, so they show that correcting the bet did not
    // reset the rest of the record.
    EXPECT_EQ(overcome.holdFlag, (std::array<bool, 3>{true, false, true}));
}

// -500 and 0 are raised to 10 and 2000000000, which still fits an int, is lowered to 99999. 4321
// is inside the range and stays, without being rounded to a multiple of 10.
INSTANTIATE_TEST_SUITE_P(
    Bets, OvercomeStoredBet,
    ::testing::Values(StoredBet{R"({"holdFlag":[true,false,true],"bet":-500,"loadFlag":true})", 10},
                      StoredBet{R"({"holdFlag":[true,false,true],"bet":0,"loadFlag":true})", 10},
                      StoredBet{R"({"holdFlag":[true,false,true],"bet":2000000000,"loadFlag":true})", 99999},
                      StoredBet{R"({"holdFlag":[true,false,true],"bet":4321,"loadFlag":true})", 4321}));

}  // namespace
}  // namespace medal

/*
 * Checks how a mosaic settings record becomes a fixed 136-byte file and how it is read back.
 * toBytes lays out a 4-byte tag and then 33 little-endian 32-bit values, and writeSettingsFile
 * puts exactly those bytes on disk. readSettingsFile takes a file back into a MosaicSettingsFile
 * only when its tag and length pass; otherwise it leaves the record as it was. Each test runs in a
 * temporary folder of its own, so it can count the folder's entries and show that a write leaves
 * no temporary file behind.
 */
#include "mosaic/MosaicSettingsFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test name keep runs and tests from sharing a folder, and removing
        // it first clears anything left by a run that was cut short.
        dir = fs::temp_directory_path() / ("kzs_test_" + std::to_string(::getpid()) + "_"
                                           + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    static std::vector<uint8_t> readAll(const fs::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }
    static void writeRaw(const fs::path& p, const std::vector<uint8_t>& bytes)
    {
        std::ofstream out(p, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    // Set in SetUp and removed in TearDown, so every file a test makes disappears with it.
    fs::path dir;
};

// Every field distinct, some negative, so a swapped or mis-sized field shows.
mosaic::MosaicSettingsFile sample()
{
    mosaic::MosaicSettingsFile s;
    std::array<int32_t, 33> v{};
    for (size_t i = 0; i < v.size(); ++i)
        v[i] = int32_t(i * 1000 + 7) * ((i % 5 == 3) ? -1 : 1);
    // All four bytes differ, so a swapped byte order shows at once.
    v[0] = 0x12345678;
    s.setValues(v);
    return s;
}

} // namespace

TEST_F(SettingsFileTest, LayoutIsTagThenValuesLittleEndianInFileOrder)
{
    mosaic::MosaicSettingsFile s;
    s.mosaicWidth = 5000;
    s.mosaicHeight = 3750;
    s.cellWidth = 100;
    s.cellHeight = -2;
    s.shapeRecognition = 22;
    s.selectLimited = 1;
    s.pattern4 = 1;
    s.coefBelowRight = 11;
    s.coefBelowLeft = 12;
    s.coefBelow = 13;
    s.coefRight = 14;
    const auto b = s.toBytes();
    // 4 tag bytes plus 33 values of 4 bytes each gives 136.
    ASSERT_EQ(b.size(), 136u);
    EXPECT_EQ(std::vector<uint8_t>(b.begin(), b.begin() + 4), (std::vector<uint8_t>{0x50, 0x50, 0x54, 0x4D}));
    auto at = [&](size_t off) { return std::vector<uint8_t>(b.begin() + off, b.begin() + off + 4); };
    // 5000 is 0x1388, stored low byte first.
    EXPECT_EQ(at(4), (std::vector<uint8_t>{0x88, 0x13, 0, 0}));
    EXPECT_EQ(at(8), (std::vector<uint8_t>{0xA6, 0x0E, 0, 0}));
    EXPECT_EQ(at(12), (std::vector<uint8_t>{100, 0, 0, 0}));
    // -2 in two's complement is 0xFFFFFFFE.
    EXPECT_EQ(at(16), (std::vector<uint8_t>{0xFE, 0xFF, 0xFF, 0xFF}));
    // Offset 40 is the tenth value, after the 4-byte tag and nine 4-byte fields.
    EXPECT_EQ(at(40), (std::vector<uint8_t>{22, 0, 0, 0}));
    EXPECT_EQ(at(84), (std::vector<uint8_t>{1, 0, 0, 0}));
    EXPECT_EQ(at(116), (std::vector<uint8_t>{1, 0, 0, 0}));
    EXPECT_EQ(at(120), (std::vector<uint8_t>{11, 0, 0, 0}));
    EXPECT_EQ(at(124), (std::vector<uint8_t>{12, 0, 0, 0}));
    EXPECT_EQ(at(128), (std::vector<uint8_t>{13, 0, 0, 0}));
    EXPECT_EQ(at(132), (std::vector<uint8_t>{14, 0, 0, 0}));
}

TEST_F(SettingsFileTest, WriteThenReadGivesTheSameValues)
{
    const auto s = sample();
    const auto path = (dir / "a.kzs").string();
    ASSERT_TRUE(mosaic::writeSettingsFile(path, s));
    const auto bytes = readAll(path);
    const auto expected = s.toBytes();
    EXPECT_EQ(bytes, std::vector<uint8_t>(expected.begin(), expected.end()));

    mosaic::MosaicSettingsFile back;
    ASSERT_EQ(mosaic::readSettingsFile(path, back), mosaic::SettingsReadResult::Ok);
    EXPECT_EQ(back.values(), s.values());
    // Nothing but the file itself is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(SettingsFileTest, RefusesShortAndForeignFilesAndLeavesTheRecordAlone)
{
    const auto good = sample().toBytes();
    // One byte short of a complete record.
    std::vector<uint8_t> shortFile(good.begin(), good.begin() + 135);
    std::vector<uint8_t> foreign(good.begin(), good.end());
    foreign[3] = 'X';
    struct Case { const char* name; std::vector<uint8_t> bytes; mosaic::SettingsReadResult expected; };
    const Case cases[] = {
        {"short", shortFile, mosaic::SettingsReadResult::WrongFormat},
        {"tag only", {'P', 'P', 'T', 'M'}, mosaic::SettingsReadResult::WrongFormat},
        {"empty", {}, mosaic::SettingsReadResult::WrongFormat},
        {"foreign", foreign, mosaic::SettingsReadResult::WrongFormat},
    };
    for (const auto& c : cases) {
        const auto path = dir / "x.kzs";
        writeRaw(path, c.bytes);
        mosaic::MosaicSettingsFile out;
        // A marker value: it must still be 4242 after each refusal, proving that a failed read
        // writes nothing into the record.
        out.mosaicWidth = 4242;
        EXPECT_EQ(mosaic::readSettingsFile(path.string(), out), c.expected) << c.name;
        EXPECT_EQ(out.mosaicWidth, 4242) << c.name;
    }
    mosaic::MosaicSettingsFile out;
    // A file that does not exist gives OpenFailed, not WrongFormat.
    EXPECT_EQ(mosaic::readSettingsFile((dir / "missing.kzs").string(), out), mosaic::SettingsReadResult::OpenFailed);
}

TEST_F(SettingsFileTest, LongerFileIsReadByItsFirst136Bytes)
{
    const auto good = sample().toBytes();
    std::vector<uint8_t> longer(good.begin(), good.end());
    // Four extra bytes follow the record and must be ignored.
    longer.insert(longer.end(), {1, 2, 3, 4});
    writeRaw(dir / "l.kzs", longer);
    mosaic::MosaicSettingsFile out;
    ASSERT_EQ(mosaic::readSettingsFile((dir / "l.kzs").string(), out), mosaic::SettingsReadResult::Ok);
    EXPECT_EQ(out.values(), sample().values());
}

TEST_F(SettingsFileTest, FailedWriteKeepsTheOldFile)
{
    const auto path = dir / "keep.kzs";
    writeRaw(path, {'o', 'l', 'd'});
    // A folder that does not exist cannot take the temporary file.
    EXPECT_FALSE(mosaic::writeSettingsFile((dir / "nowhere" / "n.kzs").string(), sample()));
    // Renaming onto a folder fails after the temporary file is complete; the folder stays and no temp is left.
    fs::create_directories(dir / "taken.kzs" / "inner");
    EXPECT_FALSE(mosaic::writeSettingsFile((dir / "taken.kzs").string(), sample()));
    // The rename fails, so the folder in the way is still there.
    EXPECT_TRUE(fs::is_directory(dir / "taken.kzs"));
    EXPECT_EQ(readAll(path), (std::vector<uint8_t>{'o', 'l', 'd'}));
    // Only keep.kzs and taken.kzs remain, so neither failed write left a temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);

    // A successful write replaces it.
    ASSERT_TRUE(mosaic::writeSettingsFile(path.string(), sample()));
    // The 3-byte file is replaced by a complete 136-byte record.
    EXPECT_EQ(readAll(path).size(), 136u);
}

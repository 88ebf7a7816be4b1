// Binding the imaging modules at run time: found beside the executable; a missing module
// or entry point turns every call to it into a failed call, and the picture object copes.
#include "image/Ik5.h"
#include "image/QvImage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

class Ik5Loader : public ::testing::Test {
protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/kuorin-ik5-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        fs::create_directory(dir / "lib");
    }
    void TearDown() override
    {
        FreeIk5Libraries();
        fs::remove_all(dir);
    }
    fs::path bin() const { return fs::path(KUORIN_BIN_DIR); }
    std::string file(const char* name) const { return (dir / name).string(); }

    // Every call of the file module fails; nothing is written.
    void expectFileCallsFail(Ik5Handle picture)
    {
        EXPECT_EQ(IK5FileLoad(file("x.jpg").c_str()), nullptr);
        EXPECT_EQ(IK5JpegFileSave(file("a.jpg").c_str(), picture, 0, 100), 0);
        EXPECT_EQ(IK5BmpFileSave(file("a.bmp").c_str(), picture), 0);
        EXPECT_EQ(IK5PngFileSave(file("a.png").c_str(), picture, 0), 0);
        EXPECT_EQ(IK5TiffFileSave(file("a.tif").c_str(), picture, 0), 0);
        for (const char* name : {"a.jpg", "a.bmp", "a.png", "a.tif"})
            EXPECT_FALSE(fs::exists(dir / name)) << name;
    }
    fs::path dir;
};

} // namespace

TEST_F(Ik5Loader, LoadsFromTheExecutablesFolder)
{
    // The test programs are built into the same folder as the modules.
    LoadIk5Libraries();
    Ik5Handle h = IK5CreateImage(4, 4);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(IK5BmpFileSave(file("a.bmp").c_str(), h), 1);
    EXPECT_EQ(IK5JpegFileSave(file("a.jpg").c_str(), h, 0, 100), 1);
    Ik5Handle back = IK5FileLoad(file("a.jpg").c_str());
    EXPECT_NE(back, nullptr);
    IK5FreeMemory(back);
    IK5FreeMemory(h);
}

TEST_F(Ik5Loader, EveryCallFailsWithoutModules)
{
    LoadIk5LibrariesFrom((dir / "lib").string());
    EXPECT_EQ(IK5CreateImage(4, 4), nullptr);
    IK5FreeMemory(nullptr);
    // A handle made while the modules were loaded stands in for a picture to save.
    LoadIk5LibrariesFrom(bin().string());
    Ik5Handle picture = IK5CreateImage(4, 4);
    ASSERT_NE(picture, nullptr);
    LoadIk5LibrariesFrom((dir / "lib").string());
    expectFileCallsFail(picture);
    IK5FreeMemory(picture);   // does nothing: the release is missing too
    LoadIk5LibrariesFrom(bin().string());
    IK5FreeMemory(picture);
}

TEST_F(Ik5Loader, AbsentFileModuleAndAbsentEntryPoints)
{
    // Only the picture module present.
    fs::copy_file(bin() / ik5::kComModule, dir / "lib" / ik5::kComModule);
    LoadIk5LibrariesFrom((dir / "lib").string());
    Ik5Handle picture = IK5CreateImage(4, 4);
    ASSERT_NE(picture, nullptr);
    expectFileCallsFail(picture);

    // A file module that loads but lacks the entry points.
    fs::copy_file(bin() / ik5::kComModule, dir / "lib" / ik5::kFileModule);
    LoadIk5LibrariesFrom((dir / "lib").string());
    expectFileCallsFail(picture);
    IK5FreeMemory(picture);
}

TEST_F(Ik5Loader, RelativeFolderIsNotSearched)
{
    // Only absolute paths are opened, so a relative folder binds nothing.
    LoadIk5LibrariesFrom(".");
    EXPECT_EQ(IK5CreateImage(4, 4), nullptr);
    LoadIk5LibrariesFrom("");
    EXPECT_EQ(IK5CreateImage(4, 4), nullptr);
}

// With either module or both missing, the picture's loads and saves fail cleanly and
// leave no handle behind; a held handle is released once, by the destructor. Loading a
// whole picture needs only the file module: its rows become the pixels without a release.
TEST_F(Ik5Loader, PictureOperationsWithModulesMissing)
{
    // A JPEG to load, written while the modules are there.
    LoadIk5LibrariesFrom(bin().string());
    {
        CQvImage pic(8, 8, 10, 20, 30);
        pic.RevertToBase();
        ASSERT_TRUE(pic.SaveJpeg(file("in.jpg")));
        EXPECT_EQ(pic.imageHandle, nullptr);
    }
    struct Case {
        const char* name;
        bool com, file;
        bool saveKeepsHandle;   // the picture was made but could not be written
        bool loads;
    };
    const Case cases[] = {
        {"none", false, false, false, false},
        {"picture module only", true, false, true, false},
        {"file module only", false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir / "lib");
        fs::create_directory(dir / "lib");
        if (c.com)
            fs::copy_file(bin() / ik5::kComModule, dir / "lib" / ik5::kComModule);
        if (c.file)
            fs::copy_file(bin() / ik5::kFileModule, dir / "lib" / ik5::kFileModule);
        LoadIk5LibrariesFrom((dir / "lib").string());

        CQvImage pic(8, 8, 10, 20, 30);
        pic.RevertToBase();
        EXPECT_FALSE(pic.SaveJpeg(file("out.jpg")));
        EXPECT_EQ(pic.imageHandle != nullptr, c.saveKeepsHandle);
        EXPECT_FALSE(fs::exists(dir / "out.jpg"));

        CQvImage loaded;
        EXPECT_EQ(loaded.LoadImageFile(file("in.jpg")), c.loads);
        EXPECT_EQ(loaded.pixels != nullptr, c.loads);
        EXPECT_EQ(loaded.imageHandle, nullptr);
        if (c.loads) {
            EXPECT_EQ(loaded.width, 8);
            EXPECT_EQ(loaded.height, 8);
        } else {
            // Without the release entry point a sampled load would keep the full picture's
            // handle forever, so it is only tried where nothing can be loaded.
            EXPECT_FALSE(loaded.LoadImageFileResized(file("in.jpg"), 4, 4));
            EXPECT_EQ(loaded.pixels, nullptr);
            EXPECT_EQ(loaded.imageHandle, nullptr);
        }
    }
}

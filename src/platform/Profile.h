#pragma once
// The user's profile: sections and keys in an INI file (organisation "Tessvale",
// application "Kuorin"). Reads take defaults; writes go to the file at once.
#include <QString>

namespace platform {

class Profile {
public:
    static QString getString(const QString& section, const QString& key, const QString& defaultValue = {});
    static int getInt(const QString& section, const QString& key, int defaultValue = 0);
    static void writeString(const QString& section, const QString& key, const QString& value);
    static void writeInt(const QString& section, const QString& key, int value);
    // True when the key exists in the section.
    static bool contains(const QString& section, const QString& key);
    // Points the profile at another INI file (tests); an empty path restores the user's file.
    static void setFileForTests(const QString& path);
    // The INI file in use.
    static QString fileName();
};

} // namespace platform

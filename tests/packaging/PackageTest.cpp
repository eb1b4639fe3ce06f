// SPDX-License-Identifier: GPL-3.0-or-later
// The Debian package as dpkg-buildpackage builds it from a copy of the source
// tree: what it holds, what it needs, what lintian and hardening-check say of
// it, and the program taken out of it (dpkg-deb -x, nothing installed on the
// machine) running on a private X server. It is built once for all of them.
#include "Version.h"
#include "support/TestEnvironment.h"
#include "support/TestTools.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <signal.h>

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::Shell;
using testing_support::WaitFor;

namespace {

// Starts with "./" because dpkg-deb lists its paths that way. The same text also works below the
// unpacked tree, where "./" changes nothing.
const std::string Icons = "./usr/share/icons/hicolor/";
// Has to agree with DEBFULLNAME and DEBEMAIL in the build command below, which is where the
// package gets it from.
const std::string Maintainer = "Ann Packager <ann@packagers.test>";

// The output of a shell command with its standard error, then "rc=" and its status.
std::string Checked(const std::string& command)
{
    // Success is an output ending in "rc=0". For a command that prints nothing when content, the
    // whole output is "rc=0", and tests compare it as such, so that even a warning fails them.
    return Shell(command + " 2>&1; echo rc=$?");
}

// The static members tell SetUp how the build went. An empty folder means a tool is missing and
// each test is skipped; a folder without a deb means the build failed and each test fails with its
// output; with both set, the package and its unpacked tree are ready. The tests only read these
// members, so they do not depend on each other's order.
class Package : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // "command -v" prints nothing for a missing tool. Returning before folder is assigned is
        // what makes SetUp skip, so keep this check ahead of the assignment.
        for (const char* tool : {"dh", "dpkg-buildpackage", "lintian", "hardening-check"}) {
            if (Shell(std::string("command -v ") + tool).empty())
                return;
        }
        // The path ends in a slash: file names are appended to it below as plain text.
        folder = testing_support::NewFolder("package");
        // The tracked files and new ones, as a fresh clone would have them.
        const std::string source = folder + "horavox";
        // git lists tracked files and new ones that are not ignored, and tar copies them as they
        // are in the working tree, uncommitted edits included. The names are separated by null
        // bytes, so spaces or line breaks in them do no harm. debian/prepare runs in the copy
        // before the build and sees the packager's name and address. -b builds binary packages
        // only, and -us and -uc leave out signing, so no key is needed.
        built = Checked("mkdir '" + source
            + "' && cd '" HORAVOX_SOURCE_DIR "' && git ls-files -z --cached --others --exclude-standard"
              " | tar --null -T - -cf - | tar -C '"
            + source + "' -xf - && cd '" + source + "' && DEBFULLNAME='Ann Packager' DEBEMAIL=ann@packagers.test"
            + " debian/prepare && DEB_BUILD_OPTIONS=parallel=$(nproc) dpkg-buildpackage -us -uc -b");
        // dpkg-buildpackage puts its results beside the source tree, not in it. The underscore
        // after the name matters: a debug package, horavox-dbgsym_..., does not match.
        for (const auto& file : fs::directory_iterator(folder)) {
            if (file.path().filename().string().starts_with("horavox_") && file.path().extension() == ".deb")
                deb = file.path().string();
        }
        if (!deb.empty())
            Checked("dpkg-deb -x '" + deb + "' '" + folder + "root'");
    }

    // A skip or a fatal failure here keeps the test body from running, so the tests can use deb
    // and the unpacked tree without checking them first.
    void SetUp() override
    {
        if (folder.empty())
            GTEST_SKIP() << "debhelper, lintian or devscripts is not installed (./dev test installs them)";
        ASSERT_FALSE(deb.empty()) << "dpkg-buildpackage made no package:\n" << built;
    }

    // The path must be relative. With a leading slash, operator/ would drop the left side and lead
    // to the machine's own files instead of the package's.
    static fs::path extracted(const std::string& path) { return fs::path(folder) / "root" / path; }
    // Asked for a single field, dpkg-deb prints its value without the name. A field that is absent
    // gives empty text, which the homepage check relies on.
    std::string field(const std::string& name) const { return Shell("dpkg-deb -f '" + deb + "' " + name); }

    static std::string folder;
    static std::string deb;
    // The output of the build, kept for the message when no package came of it.
    static std::string built;
};
std::string Package::folder;
std::string Package::deb;
std::string Package::built;

TEST_F(Package, IsNamedForItsVersionAndArchitecture)
{
    const std::string name = fs::path(deb).filename().string();
    EXPECT_TRUE(name.starts_with("horavox_" HORAVOX_VERSION)) << name;
    EXPECT_TRUE(name.ends_with("_amd64.deb")) << name;
    // The file name is only checked by its beginning, where 2.1 would also accept 2.10. The
    // control field settles the version exactly.
    EXPECT_EQ(field("Version"), HORAVOX_VERSION);
}

TEST_F(Package, HoldsTheProgramItsMenuEntryIconsMetadataAndManual)
{
    // The sixth column of the listing is the path. Shell drops the last line break, so one is
    // added: each path is then searched with its line end, and a longer name cannot stand in for
    // it.
    const std::string list = Shell("dpkg-deb -c '" + deb + "' | awk '{print $6}'") + "\n";
    std::vector<std::string> expected = {
        "./usr/bin/horavox",
        "./usr/share/applications/org.horavox.Horavox.desktop",
        "./usr/share/metainfo/org.horavox.Horavox.metainfo.xml",
        "./usr/share/man/man1/horavox.1.gz",
        "./usr/share/doc/horavox/copyright",
        "./usr/share/doc/horavox/changelog.gz",
        "./usr/share/dbus-1/services/org.horavox.Horavox.service",
        "./usr/share/dbus-1/interfaces/org.horavox.Horavox1.xml",
    };
    for (const char* size : {"16", "24", "32", "48", "64", "128", "256"})
        expected.push_back(Icons + size + "x" + size + "/apps/org.horavox.Horavox.png");
    for (const std::string& path : expected)
        EXPECT_NE(list.find(path + "\n"), std::string::npos) << path << " missing from\n" << list;
    // Being listed does not show that an icon has the size its folder claims, so three of them are
    // opened and their real dimensions read.
    for (const char* size : {"16", "48", "256"}) {
        const std::string info
            = Shell("file '" + extracted(Icons + size + "x" + size + "/apps/org.horavox.Horavox.png").string() + "'");
        EXPECT_NE(info.find(std::string("PNG image data, ") + size + " x " + size), std::string::npos) << info;
    }
}

TEST_F(Package, DependsOnItsLibrariesTheSoundThemeAndTheFonts)
{
    const std::string depends = field("Depends");
    for (const char* package :
        {"sound-theme-freedesktop", "fonts-liberation2", "libqt6widgets6", "libxcb-ewmh2", "libxcb-res0"})
        EXPECT_NE(depends.find(package), std::string::npos) << package << " not in " << depends;
    // Loaded at first use, yet named with the version the build saw.
    for (const char* package : {"libasound2", "libsndfile1", "libpulse0"}) {
        // Asks for the version installed here, where the package was built, and cuts the Debian
        // revision after the last hyphen: 1.2.8-1 becomes 1.2.8. An epoch such as "1:" stays. The
        // architecture is named because the library may be installed for several.
        const std::string version
            = Shell(std::string("dpkg-query -W -f='${Version}' ") + package + ":amd64 | sed 's/-[^-]*$//'");
        const std::string named = std::string(package) + " (>= " + version + ")";
        EXPECT_NE(depends.find(named), std::string::npos) << named << " not in " << depends;
    }
    // Compared as a whole, so adding or reordering a recommendation means changing this line too.
    EXPECT_EQ(field("Recommends"), "qt6-wayland, speech-dispatcher");
}

TEST_F(Package, IsSignedByWhoBuiltItAndNamesNoMadeUpAddress)
{
    EXPECT_EQ(field("Maintainer"), Maintainer);
    // The last line of the changelog is the trailer of its oldest entry: one space, two hyphens,
    // the maintainer, two spaces and the date. The expected date is fixed text, so the time of the
    // build must not get into it.
    EXPECT_EQ(Shell("zcat '" + extracted("usr/share/doc/horavox/changelog.gz").string() + "' | tail -n1"),
        " -- " + Maintainer + "  Tue, 05 Jan 2027 12:00:00 +0000");
    EXPECT_EQ(Shell("grep -rl 'example\\.org' '" + (fs::path(folder) / "root").string() + "'"), "");
    EXPECT_EQ(field("Homepage"), "") << "no homepage was given";
}

TEST_F(Package, LintianFindsNothingEvenPedantic)
{
    // A tag that stays needs an override in debian/ that says why.
    const std::string report = Checked("lintian --pedantic -I --fail-on error,warning,info,pedantic '" + deb + "'");
    EXPECT_TRUE(report.ends_with("rc=0")) << report;
    // A line break is put in front of the report so that a tag on its very first line is found by
    // the same pattern as the others.
    for (const char* kind : {"\nW: ", "\nE: ", "\nI: ", "\nP: "})
        EXPECT_EQ(("\n" + report).find(kind), std::string::npos) << report;
}

TEST_F(Package, TheProgramIsHardened)
{
    const std::string report = Shell("hardening-check '" + extracted("usr/bin/horavox").string() + "'");
    for (const char* line : {"Position Independent Executable: yes", "Stack protected: yes",
             "Fortify Source functions: yes", "Read-only relocations: yes", "Immediate binding: yes"})
        EXPECT_NE(report.find(line), std::string::npos) << line << " not in\n" << report;
}

TEST_F(Package, ReleaseNotesComeFromNewsAndTheCopyrightNamesEveryLicence)
{
    const std::string news = ReadFile(fs::path(HORAVOX_SOURCE_DIR) / "NEWS");
    // Ties NEWS to the version: once the version is raised, this fails until NEWS opens with a
    // heading for it.
    ASSERT_TRUE(news.starts_with("Horavox " HORAVOX_VERSION " (")) << news.substr(0, 40);
    const std::string changelog = Shell("zcat '" + extracted("usr/share/doc/horavox/changelog.gz").string() + "'");
    // One sentence from the release notes is followed into two places: the first item of the
    // changelog here, and the release list of the metainfo below.
    EXPECT_TRUE(changelog.starts_with("horavox (" HORAVOX_VERSION ") unstable; urgency=medium\n\n  * Free software "))
        << changelog;
    const std::string xml = ReadFile(extracted("usr/share/metainfo/org.horavox.Horavox.metainfo.xml"));
    EXPECT_NE(xml.find("<project_license>GPL-3.0-or-later</project_license>"), std::string::npos);
    EXPECT_NE(
        xml.find("<li>Free software under the GNU General Public License, version 3 or later.</li>"), std::string::npos)
        << xml;
    // The copyright file is machine-readable and says under which terms the
    // generated voice clips go.
    const std::string copyright = ReadFile(extracted("usr/share/doc/horavox/copyright"));
    // The line breaks belong to the pieces: "Files: *" has to end its line there, so a stanza for
    // a longer pattern does not satisfy it.
    for (const char* part :
        {"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n", "Files: *\n",
            "License: GPL-3+\n", "Files: resources/voice/WAVEFILE_*.wav\n", "License: CMU-Flite\n", "cmu_us_slt"})
        EXPECT_NE(copyright.find(part), std::string::npos) << part;
}

TEST_F(Package, DesktopEntryMetadataAndManualAreValid)
{
    const fs::path entry = extracted("usr/share/applications/org.horavox.Horavox.desktop");
    EXPECT_EQ(Checked("desktop-file-validate '" + entry.string() + "'"), "rc=0");
    const std::string text = ReadFile(entry);
    // Exec holds the bare program name, to be found through PATH. For the comment only the key is
    // looked for, so its wording is free to change.
    for (const char* line :
        {"Name=Horavox\n", "Categories=Utility;Clock;\n", "Icon=org.horavox.Horavox\n", "Exec=horavox\n", "Comment="})
        EXPECT_NE(text.find(line), std::string::npos) << line;

    const fs::path metainfo = extracted("usr/share/metainfo/org.horavox.Horavox.metainfo.xml");
    // Passed, and with no warning or error; infos and pedantic notes may stay.
    const std::string validation = Checked("appstreamcli validate --no-net '" + metainfo.string() + "'");
    EXPECT_NE(validation.find("rc=0"), std::string::npos) << validation;
    for (const char* kind : {"\nW: ", "\nE: "})
        EXPECT_EQ(("\n" + validation).find(kind), std::string::npos) << validation;
    const std::string xml = ReadFile(metainfo);
    for (const char* part : {"<release version=\"" HORAVOX_VERSION "\"", "<description>",
             "<launchable type=\"desktop-id\">org.horavox.Horavox.desktop<"})
        EXPECT_NE(xml.find(part), std::string::npos) << part;

    const std::string manual = extracted("usr/share/man/man1/horavox.1.gz").string();
    EXPECT_EQ(Checked("MANWIDTH=80 man --warnings -l '" + manual + "' >/dev/null"), "rc=0");
    // man prints bold letters by overstriking, which would split the words searched for; col -b
    // takes that out. The fixed width keeps the line breaks the same on every terminal.
    const std::string page = Shell("MANWIDTH=80 man -l '" + manual + "' | col -b");
    for (const char* part : {"--autostart=on|off", "FILES", "SIGNALS", "ENVIRONMENT", "SIGTERM", "XDG_DATA_HOME",
             "--say=time|date|next", "--count-down=DURATION", "--quit", "org.horavox.Horavox1.Error.InvalidArgs",
             "Timeup.csv", "Timeup.Rec", "horavox.portable"})
        EXPECT_NE(page.find(part), std::string::npos) << part;
}

// Starts an installed program in the temporary home, waits for its window,
// looks at it and closes the program.
void RunAndClose(const fs::path& program, const std::function<void(const std::string& window)>& look = {})
{
    const fs::path home = testing_support::TemporaryHome();
    fs::create_directories(home / "config");
    // Data from an earlier run is removed, so the alarm file checked at the end must come from
    // this one.
    fs::remove_all(home / "data" / "horavox");
    // Written before the start, for the program to find. The width is a marker: it has to be in
    // the file still after the program has closed.
    std::ofstream(home / "config" / "Horavox.ini") << "[Voice]\nPlay Voice=False\n[Position]\nWidth=321\n";
    const fs::path asound = fs::path(testing_support::NewFolder("asound")) / "asound.conf";
    // ALSA's null device accepts sound and discards it, so the program can run on a machine
    // without a sound card. The variable must be set before the program is spawned, as a child
    // takes over the environment it is started with.
    std::ofstream(asound) << "pcm.!default { type null }\n";
    setenv("ALSA_CONFIG_PATH", asound.c_str(), 1);

    pid_t pid = testing_support::Spawn({program.string()});
    EXPECT_NE(pid, 0);
    std::string window;
    // The window appears some time after the start, so the search is repeated until it prints an
    // id. The lambda writes to the outer variable, which leaves the id there for look.
    EXPECT_TRUE(WaitFor([&] {
        window = Shell("xdotool search --onlyvisible --pid " + std::to_string(pid) + " --name Horavox | head -n1");
        return !window.empty();
    }));
    // Called while the program still runs, as the window id means nothing once it has closed.
    if (look)
        look(window);
    kill(pid, SIGTERM);
    // SIGTERM would end a program that does not handle it. Exit code 0 asks for more: the clock
    // has to catch the signal and close by itself.
    EXPECT_EQ(testing_support::WaitExit(pid), 0);
    // For a program that did not follow the SIGTERM, so that no clock stays on the display for the
    // next test.
    if (pid > 0)
        kill(pid, SIGKILL);
    EXPECT_NE(ReadFile(home / "config" / "Horavox.ini").find("Width=321\n"), std::string::npos);
    // An installed program keeps its alarms in the data folder, never beside itself.
    EXPECT_EQ(fs::file_size(home / "data" / "horavox" / "Alarm.REc"), 50u * 261u);
    EXPECT_FALSE(fs::exists(program.parent_path() / "Alarm.REc"));
}

TEST_F(Package, TheExtractedProgramRunsInATemporaryHomeAndClosesCleanly)
{
    // Without a display xdotool prints no geometry. That is a failure here, not a skip.
    ASSERT_FALSE(Shell("xdotool getdisplaygeometry").empty()) << "needs an X display (scripts/with-x11)";
    // Window managers and docks match the window to the menu entry by its class.
    const std::string entry = ReadFile(extracted("usr/share/applications/org.horavox.Horavox.desktop"));
    EXPECT_NE(entry.find("StartupWMClass=horavox\n"), std::string::npos);
    RunAndClose(extracted("usr/bin/horavox"), [](const std::string& window) {
        // The property holds two strings, the instance name and the class, and both have to be the
        // StartupWMClass of the menu entry.
        EXPECT_EQ(Shell("xprop -id " + window + " WM_CLASS"), "WM_CLASS(STRING) = \"horavox\", \"horavox\"");
    });
}

// cmake --install --prefix ~/.local gives a folder the user may write to: an
// installed program all the same.
TEST(Install, IntoTheHomeFolderKeepsDataOutOfItsBinFolder)
{
    ASSERT_FALSE(Shell("xdotool getdisplaygeometry").empty()) << "needs an X display (scripts/with-x11)";
    // Below the temporary home, so the real ~/.local is not touched.
    const fs::path prefix = fs::path(testing_support::TemporaryHome()) / ".local";
    ASSERT_EQ(Checked("cmake --install '" HORAVOX_BUILD_DIR "' --prefix '" + prefix.string() + "' >/dev/null"), "rc=0");
    RunAndClose(prefix / "bin" / "horavox");
    std::string files;
    // Listed after the run has ended. The program must be the only name in the folder, so any file
    // the clock left beside itself shows up here.
    for (const auto& file : fs::directory_iterator(prefix / "bin"))
        files += file.path().filename().string() + " ";
    EXPECT_EQ(files, "horavox ");
}

// The part of an introspection from the interface's opening line to its close.
std::string InterfaceElement(const std::string& xml, const std::string& name)
{
    // If the opening line is missing, start is npos, the second search finds nothing either and
    // the result is empty. Otherwise the text runs up to the closing tag without including it. Two
    // missing interfaces would compare equal, so check one side for being non-empty before
    // comparing.
    const std::size_t start = xml.find("<interface name=\"" + name + "\">");
    const std::size_t end = xml.find("</interface>", start);
    return start == std::string::npos || end == std::string::npos ? std::string {} : xml.substr(start, end - start);
}

// With no clock running, a call to the clock's name on a bus that knows the
// installed service folder starts it; what it answers there is what the
// installed interface file describes.
TEST(Install, ACallOnTheBusStartsTheClockAsItsInterfaceFileDescribes)
{
    ASSERT_FALSE(Shell("xdotool getdisplaygeometry").empty()) << "needs an X display (scripts/with-x11)";
    const fs::path home = testing_support::TemporaryHome();
    const fs::path prefix = home / "activated";
    ASSERT_EQ(Checked("cmake --install '" HORAVOX_BUILD_DIR "' --prefix '" + prefix.string() + "' >/dev/null"), "rc=0");
    const std::string entry = ReadFile(prefix / "share/applications/org.horavox.Horavox.desktop");
    EXPECT_NE(entry.find("\nDBusActivatable=true\n"), std::string::npos);
    EXPECT_NE(entry.find("\nActions=speak-time;alarms;count-up;count-down;\n"), std::string::npos);
    // The service file must name the program by its full path under the prefix given at install
    // time, since the bus starts exactly what stands there.
    EXPECT_EQ(ReadFile(prefix / "share/dbus-1/services/org.horavox.Horavox.service"),
        "[D-BUS Service]\nName=org.horavox.Horavox\nExec=" + (prefix / "bin/horavox").string() + "\n");

    fs::create_directories(home / "config");
    std::ofstream(home / "config" / "Horavox.ini") << "[Voice]\nPlay Voice=False\n";
    const fs::path bus = fs::path(testing_support::NewFolder("bus"));
    const fs::path asound = bus / "asound.conf";
    std::ofstream(asound) << "pcm.!default { type null }\n";
    // Set before the bus daemon starts: the clock will be the daemon's child and gets its
    // environment from it, not from this test directly.
    setenv("ALSA_CONFIG_PATH", asound.c_str(), 1);
    // A private bus on a socket in the test folder. Its one service folder is that of this
    // installation, so a clock installed on the machine cannot be started in its place. The policy
    // lets every client own names and send messages.
    std::ofstream(bus / "session.conf")
        << "<busconfig><type>session</type><listen>unix:path=" << (bus / "socket").string() << "</listen><servicedir>"
        << (prefix / "share/dbus-1/services").string()
        << "</servicedir><policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
           "<allow eavesdrop=\"true\"/>"
           "<allow own=\"*\"/></policy></busconfig>\n";
    // With --fork the command returns once the daemon is in the background, and --print-pid gives
    // the number needed to end it below.
    const std::string daemon
        = Shell("dbus-daemon --config-file='" + (bus / "session.conf").string() + "' --fork --print-pid");
    ASSERT_FALSE(daemon.empty());
    // Bus, destination and object path, shared by the calls to the clock below.
    const std::string address
        = "--address 'unix:path=" + (bus / "socket").string() + "' -d org.horavox.Horavox -o /org/horavox/Horavox";

    // Nothing owns the name yet, so the bus starts the clock and holds the message until it does.
    // "()" is a reply without values, which means the call succeeded; an error would leave this
    // text empty.
    EXPECT_EQ(Shell("gdbus call " + address + " -m org.freedesktop.Application.Activate '{}'"), "()");
    std::string introspection;
    EXPECT_TRUE(WaitFor([&] {
        introspection = Shell("gdbus introspect --xml " + address);
        return !introspection.empty();
    }));
    const std::string described = ReadFile(prefix / "share/dbus-1/interfaces/org.horavox.Horavox1.xml");
    EXPECT_FALSE(InterfaceElement(described, "org.horavox.Horavox1").empty()) << described;
    // Compared character by character, indentation included, so the installed file has to be laid
    // out as gdbus prints an introspection.
    EXPECT_EQ(
        InterfaceElement(introspection, "org.horavox.Horavox1"), InterfaceElement(described, "org.horavox.Horavox1"));
    for (const char* method :
        {"<method name=\"Activate\">", "<method name=\"Open\">", "<method name=\"ActivateAction\">"})
        EXPECT_NE(InterfaceElement(introspection, "org.freedesktop.Application").find(method), std::string::npos)
            << method;
    // The entry's actions reach the clock the same way.
    EXPECT_EQ(
        Shell("gdbus call " + address + " -m org.freedesktop.Application.ActivateAction count-up '[]' '{}'"), "()");
    // The reply may come before the window is on the screen, hence the wait. The name is a regular
    // expression, anchored so that the title has to begin with "Up - ".
    EXPECT_TRUE(WaitFor([] { return !Shell("xdotool search --onlyvisible --name '^Up - '").empty(); }));

    EXPECT_EQ(Shell("gdbus call " + address + " -m org.horavox.Horavox1.Quit"), "()");
    // Asked without starting it again: the bus's own NameHasOwner.
    EXPECT_TRUE(WaitFor([&] {
        // gdbus prints a single value as a tuple, so a name without an owner reads "(false,)". The
        // wait is there because the clock may answer Quit before it has left the bus.
        return Shell("gdbus call --address 'unix:path=" + (bus / "socket").string()
                   + "' -d org.freedesktop.DBus -o /org/freedesktop/DBus -m org.freedesktop.DBus.NameHasOwner "
                     "org.horavox.Horavox")
            == "(false,)";
    }));
    // The daemon runs in the background on its own and would outlive the test. It is ended last,
    // as the check above still needs the bus.
    Shell("kill " + daemon);
}

} // namespace

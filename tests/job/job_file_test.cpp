// Saved jobs and remembered settings: every field comes back as it was saved, and a file that is
// partly wrong gives one message per field and loses nothing else.
#include "job/job_file.h"
#include "job/remembered_settings.h"
#include "barcode/barcode.h"
#include "support/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/settings_file.h"
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace ostrilo;

namespace {

// A job in which every field differs from the window's defaults.
JobSettings everyFieldChanged()
{
    JobSettings j;
    SheetSettings& s = j.sheet;
    s.unit = Unit::In;
    s.height = "0.5";
    s.modul = "0.013";
    s.labelW = "2.625";
    s.labelH = "1";
    s.sepH = "0.125";
    s.sepV = "0";
    s.marginH = "0.188";
    s.marginV = "0.5";
    s.cols = "3";
    s.rows = "10";
    s.firstLabel = "7";
    s.typ = int(Symbology::QRCode);
    s.typeOptions = {{"ecc", "H"}};
    s.checksum = true;
    s.showText = false;
    s.showType = false;
    s.perimeter = true;
    s.background = QColor("#ffffe0");
    s.bar = QColor("#102030");
    s.font = QFont("DejaVu Sans");
    s.font.setPixelSize(30);
    s.font.setBold(true);
    s.font.setItalic(true);
    s.autoFont = false;
    // The braces fill PrinterChoice in its declaration order, so the nine values depend on how its
    // members are ordered; the 4 and 6 are the paper width and height, which the defaults round
    // trip below expects back as 4 * 25.4 and 6 * 25.4.
    j.printer = {"testbed-office", "custom", 4, 6, "tray-2", "600x600", "draft", "3", "landscape"};
    j.product = "Avery 5160";
    // The codes hold a lone "|", an empty entry and accented letters, so a round trip that split,
    // dropped or re-encoded any entry would show in describe's joined list.
    j.codes = QStringList{"A1", "|", "", "Ünïcödé"};
    j.script = QStringList{"; a script", "seq 1 100 1 s 1"};
    j.number = "42";
    j.verifyGrade = "B";
    return j;
}

// Flattens a job into one string per field, in a fixed order, so that EXPECT_EQ on two lists
// points at the differing values and a count of unequal entries tells how many fields differ. Type
// options become keys and values joined around "=", so {{"ecc", "H"}} gives "ecc=H". An absent
// code list or script becomes "-", unlike an empty list, which joins to "". The table, moduleFit
// and the text-line styles are not in it; the table test compares them directly.
QStringList describe(const JobSettings& j)
{
    const SheetSettings& s = j.sheet;
    const PrinterChoice& p = j.printer;
    return {QString::number(int(s.unit)), s.height, s.modul, s.labelW, s.labelH, s.sepH, s.sepV, s.marginH, s.marginV,
            s.cols, s.rows, s.firstLabel, QString::number(s.typ), QStringList(s.typeOptions.keys()).join(',') + '=' + QStringList(s.typeOptions.values()).join(','),
            QString::number(s.checksum), QString::number(s.showText),
            QString::number(s.showType), QString::number(s.perimeter), s.background.name(), s.bar.name(),
            s.font.family(), QString::number(s.font.pixelSize()), QString::number(s.font.bold()),
            QString::number(s.font.italic()), QString::number(s.autoFont), p.printer, p.paper,
            QString::number(p.paperWidth), QString::number(p.paperHeight), p.tray, p.resolution, p.quality, p.copies,
            p.orientation, j.product, j.codes.value_or(QStringList{"-"}).join('/'),
            j.script.value_or(QStringList{"-"}).join('/'), j.number, j.verifyGrade};
}

QByteArray withField(const JobSettings& j, const char* group, const char* field, const QJsonValue& value)
{
    QJsonObject root = QJsonDocument::fromJson(jobJson(j)).object();
    // An empty group name puts the field at the top level of the job, as the "codes" and "colour"
    // cases need.
    if (*group) {
        // toObject gives a copy, an empty one when the group is absent, so the changed group must
        // be inserted back into root for the edit to reach the output.
        QJsonObject g = root.value(group).toObject();
        g.insert(field, value);
        root.insert(group, g);
    } else {
        root.insert(field, value);
    }
    return QJsonDocument(root).toJson();
}

} // namespace

TEST(JobFile, EveryFieldRoundTripsThroughAFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("labels.ostrilo");
    const JobSettings saved = everyFieldChanged();
    writeJobFile(path, saved);
    // Read against default settings, so any field lost in writing or reading would come back as
    // the default and differ from `saved`.
    const JobReadResult back = readJobFile(path, JobSettings{});
    EXPECT_TRUE(back.problems.isEmpty()) << back.problems.join('\n').toStdString();
    EXPECT_EQ(describe(back.job), describe(saved));
    // And the defaults come back as defaults, with no printer and no codes.
    const JobReadResult defaults = parseJob(jobJson(JobSettings{}), "d", everyFieldChanged());
    JobSettings expected;
    expected.printer = everyFieldChanged().printer;  // no printer in the file: the current one stays
    // The base is in inches, so its 4 and 6 come back as 101.6 and 152.4 when converted into the
    // default file's millimetres.
    expected.printer.paperWidth = 4 * 25.4;          // in the file's unit
    expected.printer.paperHeight = 6 * 25.4;
    // Product, codes, script and number are expected from the base, so a default file does not
    // override them; verifyGrade is not among them, so it is expected at its default.
    expected.product = "Avery 5160";
    expected.codes = everyFieldChanged().codes;
    expected.script = everyFieldChanged().script;
    expected.number = "42";
    EXPECT_EQ(describe(defaults.job), describe(expected));
}

TEST(JobFile, BadFieldsAreNamedAndTheRestIsTaken)
{
    // Bad fields are read against this default base rather than against j, so the bad field is the
    // one entry that may differ from j afterwards.
    const JobSettings base;
    const JobSettings j = everyFieldChanged();
    const struct {
        const char* group;
        const char* field;
        QJsonValue value;
        const char* message;
    } cases[] = {
        {"barcode", "type", "Code 99", "field \"barcode.type\": \"Code 99\" is not a symbology"},
        {"barcode", "options", QJsonObject{{"ecc", "Z"}}, "field \"barcode.options\": QR Code: \"Z\" is not a value of the option ecc"},
        {"barcode", "height", "abc", "field \"barcode.height\": \"abc\" is not a length"},
        {"barcode", "height", 0, "field \"barcode.height\": 0 is not a length above 0"},
        {"distribution", "label_width", -2, "field \"distribution.label_width\": -2 is not a length above 0"},
        {"distribution", "label_width", 1e9, "is not a length above 0 and up to 393.7"},
        {"distribution", "margin_h", 1e9, "field \"distribution.margin_h\": 1e+09 is not a length within"},
        {"distribution", "columns", 0, "field \"distribution.columns\": 0 is not a whole number from 1 to 1000"},
        {"distribution", "rows", 2.5, "field \"distribution.rows\": 2.5 is not a whole number"},
        {"distribution", "rows", 1000000, "is not a whole number from 1 to 1000"},
        {"distribution", "first_label", 0, "field \"distribution.first_label\": 0 is not a whole number from 1 to 1000000"},
        {"distribution", "first_label", "seventh", "\"seventh\" is not a whole number"},
        {"barcode", "checksum", "yes", "field \"barcode.checksum\": \"yes\" is neither true nor false"},
        {"barcode", "bar_color", "red", "field \"barcode.bar_color\": \"red\" is not a colour of the form #RRGGBB"},
        {"printer", "quality", "best", "field \"printer.quality\": \"best\" is not one of high, medium, low, draft"},
        {"printer", "resolution", "fine", "field \"printer.resolution\": \"fine\" is not a resolution"},
        {"printer", "copies", -1, "field \"printer.copies\": -1 is not a number of copies"},
        {"", "codes", "A1", "field \"codes\": \"A1\" is not a list of texts"},
        {"", "colour", "blue", "field \"colour\" is not a field of a job"},
        {"barcode", "font", [&] {
             // Starts from the font object jobJson already writes for j and changes only its pixel
             // size, so every other font field stays valid and only the size is wrong.
             QJsonObject font = QJsonDocument::fromJson(jobJson(j)).object().value("barcode").toObject().value("font").toObject();
             font.insert("pixels", 5000);
             return font;
         }(), "field \"barcode.font.pixels\": 5000 is not a font size from 1 to 1000 pixels"},
        {"barcode", "type", QString::fromUtf8("Code\0 99\x1b[2J", 12), "\"Code\\x00 99\\x1b[2J\" is not a symbology"},
        {"checks", "verify_before_printing", "D", "field \"checks.verify_before_printing\": \"D\" is not one of a, b, c, off"},
    };
    for (const auto& c : cases) {
        const JobReadResult r = parseJob(withField(j, c.group, c.field, c.value), "job.ostrilo", base);
        // Exactly one problem per bad field: a single wrong value must not spill into messages
        // about other fields.
        ASSERT_EQ(r.problems.size(), 1) << c.field << ": " << r.problems.join('\n').toStdString();
        // Each message starts with the name given to parseJob, here "job.ostrilo", followed by ":
        // ".
        EXPECT_TRUE(r.problems[0].startsWith("job.ostrilo: ")) << r.problems[0].toStdString();
        EXPECT_TRUE(r.problems[0].contains(QLatin1String(c.message))) << r.problems[0].toStdString();
        // Everything else of the file was taken.
        JobSettings expected = j;
        JobSettings got = r.job;
        // Compared through describe: whatever becomes of the bad field, at most one entry may
        // differ; the "colour" case names no field of a job and so changes none.
        QStringList a = describe(expected), b = describe(got);
        int differences = 0;
        for (int i = 0; i < a.size(); ++i)
            differences += a[i] != b[i];
        EXPECT_LE(differences, 1) << c.field;
    }
}

TEST(JobFile, NewerFilesAndFilesThatAreNoJobs)
{
    // The base differs from the file in every field, so values taken from the file can be told
    // apart from the base's.
    const JobSettings base = everyFieldChanged();
    QJsonObject root = QJsonDocument::fromJson(jobJson(JobSettings{})).object();
    root.insert("version", 7);
    root.insert("hologram", true);  // a field of the newer format
    const JobReadResult newer = parseJob(QJsonDocument(root).toJson(), "new.ostrilo", base);
    ASSERT_EQ(newer.problems.size(), 1) << newer.problems.join('\n').toStdString();
    // The newer version is reported once, and the unknown "hologram" field adds no second message.
    EXPECT_TRUE(newer.problems[0].contains("written by a newer version of Ostrilo (job format 7")) << newer.problems[0].toStdString();
    // "64" comes from the file, written from defaults, and not from the base's "2.625": fields a
    // newer file shares with this format are still read.
    EXPECT_EQ(newer.job.sheet.labelW, "64");  // what it knows is taken

    root.remove("version");
    // Without a version the file is read as kJobFormatVersion, and the count rises to two: the
    // missing-version message first, then one that the versioned newer file did not produce.
    const JobReadResult unversioned = parseJob(QJsonDocument(root).toJson(), "old.ostrilo", base);
    ASSERT_EQ(unversioned.problems.size(), 2) << unversioned.problems.join('\n').toStdString();
    EXPECT_EQ(unversioned.problems[0],
              QStringLiteral("old.ostrilo: the field \"version\" is missing; it is read as version %1").arg(kJobFormatVersion));

    try {
        // Broken JSON is not a list of problems but a thrown Error; "oops" sits on the fourth line
        // of the text, which the message must give after the file name.
        parseJob("{\n  \"format\": \"ostrilo job\",\n  \"version\": 1,\n  oops\n}", "bad.ostrilo", base);
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("bad.ostrilo, line 4: this is not a job file")) << e.what();
    }
    // Each of these throws rather than returning problems: a JSON array, an object without the job
    // format marker, binary data, and a path that does not exist.
    EXPECT_THROW(parseJob("[1, 2]", "list.ostrilo", base), Error);
    EXPECT_THROW(parseJob("{\"labelWidth\": 3}", "other.json", base), Error);
    EXPECT_THROW(parseJob(QByteArray("\x89PNG\r\n\x1a\n\0\0", 10), "picture.ostrilo", base), Error);
    EXPECT_THROW(readJobFile("/nonexistent/job.ostrilo", base), Error);
}

TEST(JobFile, LengthsTheFileLeavesOutFollowItsUnit)
{
    // A file in inches that gives only the label width: the other lengths are the base's, converted.
    const QByteArray json = R"({"format": "ostrilo job", "version": 1, "unit": "in", "distribution": {"label_width": 2}})";
    // The base is default settings, so the lengths the file leaves out start in the base's unit
    // and must be converted to inches.
    const JobReadResult r = parseJob(json, "j", JobSettings{});
    EXPECT_TRUE(r.problems.isEmpty()) << r.problems.join('\n').toStdString();
    EXPECT_EQ(r.job.sheet.unit, Unit::In);
    // "2" is the file's value as written; "1.331" and "0.787" are the base's label height and
    // barcode height converted to inches and kept to three decimals.
    EXPECT_EQ((QStringList{r.job.sheet.labelW, r.job.sheet.labelH, r.job.sheet.height}), (QStringList{"2", "1.331", "0.787"}));
    // A unit that cannot be read leaves every length as it was.
    const QByteArray badUnit = R"({"format": "ostrilo job", "version": 1, "unit": "cubits", "distribution": {"label_width": 2}})";
    const JobReadResult u = parseJob(badUnit, "j", JobSettings{});
    // An unreadable unit gives two problems and also keeps the file's label_width from being
    // taken: labelW stays the base's "64".
    EXPECT_EQ(u.problems.size(), 2) << u.problems.join('\n').toStdString();
    EXPECT_EQ(u.job.sheet.labelW, "64");
}

TEST(RememberedSettings, KeepSettingsNotCodesAndForgetOnReset)
{
    QTemporaryDir dir;
    const RememberedSettings store(dir.filePath("conf/settings.ini"));
    // No file yet: load gives no value at all, not a result carrying problems.
    EXPECT_FALSE(store.load(JobSettings{}).has_value());
    store.save(everyFieldChanged());
    const std::optional<JobReadResult> back = store.load(JobSettings{});
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(back->problems.isEmpty()) << back->problems.join('\n').toStdString();
    JobSettings expected = everyFieldChanged();
    // The store keeps the settings but not the codes, the script or the running number, so they
    // are cleared in the expectation; everything else, printer included, must come back.
    expected.codes.reset();
    expected.script.reset();
    expected.number.clear();
    EXPECT_EQ(describe(back->job), describe(expected));
    // After clear, load is empty again, as before the first save.
    store.clear();
    EXPECT_FALSE(store.load(JobSettings{}).has_value());

    // A store spoiled by hand is dropped with a message, never a crash.
    QFile f(store.path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A hand-made store whose settings value is job JSON with no version and a unit given as a
    // number.
    f.write("[window]\nsettings=\"{\\\"format\\\": \\\"ostrilo job\\\", \\\"unit\\\": 7}\"\n");
    f.close();
    const std::optional<JobReadResult> spoiled = store.load(JobSettings{});
    ASSERT_TRUE(spoiled.has_value());
    // The bad unit gives problems but load still returns a job, with the unit left at the default
    // Mm.
    EXPECT_FALSE(spoiled->problems.isEmpty());
    EXPECT_EQ(spoiled->job.sheet.unit, Unit::Mm);
}

// A table as the data source: every field comes back, the data file is kept relative to the job
// file's folder and found there again, "Fit to label" is the thickness "fit"; a job of the first
// format (codes, a length as thickness) reads as before, without a table.
TEST(JobFile, TableFieldsRoundTripRelativeToTheJob)
{
    QTemporaryDir dir;
    // The data file lies in a subfolder of the job file's folder, so it can be written as a
    // relative path.
    ASSERT_TRUE(QDir(dir.path()).mkpath("data"));
    JobSettings j;
    j.sheet.moduleFit = true;
    JobTable t;
    t.file = dir.filePath("data/products.xlsx");
    t.worksheet = "Prices";
    t.header = false;
    t.delimiter = TableDelimiter::Semicolon;
    t.fields.barcode = "(01){1}(10){{{2}}}";
    t.fields.textLines = {"{3}", "{4} €"};
    t.fields.quantity = "5";
    t.fields.rows = "2-9";
    j.table = t;
    j.sheet.textLines = {TextLineStyle{12, true, TextLineStyle::Left, TextLineStyle::Above}, TextLineStyle{}};
    const QString path = dir.filePath("job.ostrilo");
    writeJobFile(path, j);

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QJsonObject root = QJsonDocument::fromJson(f.readAll()).object();
    // Reading the raw JSON checks the format written: version 2, the data file relative to the
    // job's folder, and "fit" for the thickness.
    EXPECT_EQ(root.value("version").toInt(), 2);
    EXPECT_EQ(root.value("data").toObject().value("file").toString(), QStringLiteral("data/products.xlsx"));
    EXPECT_EQ(root.value("barcode").toObject().value("thickness").toString(), QStringLiteral("fit"));

    const JobReadResult r = readJobFile(path, JobSettings());
    EXPECT_TRUE(r.problems.isEmpty()) << r.problems.join('\n').toStdString();
    ASSERT_TRUE(r.job.table.has_value());
    // The whole table compares equal, file path included: the relative path is turned back into
    // the absolute one under the job's folder.
    EXPECT_EQ(*r.job.table, t);
    EXPECT_EQ(r.job.sheet.textLines, j.sheet.textLines);
    EXPECT_TRUE(r.job.sheet.moduleFit);

    // A first-format job with a numeric thickness and a plain code list: it must read without
    // problems, without a table, with moduleFit off and the thickness kept as its text "0.5".
    const QByteArray v1 = R"({"format": "ostrilo job", "version": 1, "barcode": {"thickness": 0.5}, "codes": ["A", "B"]})";
    const JobReadResult old = parseJob(v1, "old.ostrilo", JobSettings());
    EXPECT_TRUE(old.problems.isEmpty()) << old.problems.join('\n').toStdString();
    EXPECT_FALSE(old.job.table.has_value());
    EXPECT_FALSE(old.job.sheet.moduleFit);
    EXPECT_EQ(old.job.sheet.modul, QStringLiteral("0.5"));
    EXPECT_EQ(*old.job.codes, (QStringList{"A", "B"}));

    // Two faults in the data group, a delimiter name it does not know and a text line it does not
    // accept, give two problems.
    const QByteArray bad = R"({"format": "ostrilo job", "version": 2, "data": {"delimiter": "colon", "text_lines": [{"template": "x", "size": 3}]}})";
    const JobReadResult b = parseJob(bad, "bad.ostrilo", JobSettings());
    EXPECT_EQ(b.problems.size(), 2) << b.problems.join('\n').toStdString();
}

// A settings file that is not one (a named pipe, a device, a huge file) is neither read nor
// written nor forgotten: each says so naming the file, and nothing waits on it.
TEST(RememberedSettings, OnlyARegularFileOfASettingsFilesSizeIsRead)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo.ini");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString huge = dir.filePath("huge.ini");
    {
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // resize sets the size one byte past kMaxSettingsFileBytes without writing any content.
        ASSERT_TRUE(f.resize(kMaxSettingsFileBytes + 1));
    }
    const QString folder = dir.filePath("folder.ini");
    ASSERT_TRUE(QDir().mkdir(folder));
    for (const auto& [path, reason] : {std::pair{fifo, "it is not a regular file"},
                                       std::pair{huge, "it is larger than 4194304 bytes"},
                                       std::pair{folder, "it is a folder"}}) {
        SCOPED_TRACE(path.toStdString());
        const RememberedSettings store(path);
        // Load still returns a result: one problem naming the file and why, and the base job as
        // given rather than defaults.
        const std::optional<JobReadResult> r = store.load(everyFieldChanged());
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->problems, QStringList{QStringLiteral("the remembered settings (%1) are not read: %2").arg(path, reason)});
        EXPECT_EQ(describe(r->job), describe(everyFieldChanged()));
        // Saving over any of the three must throw with the same reason, and clear must throw too,
        // instead of removing or replacing what is there.
        try {
            store.save(JobSettings{});
            ADD_FAILURE() << "saved";
        } catch (const Error& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Cannot keep the settings in \"%1\": %2").arg(path, reason));
        }
        EXPECT_THROW(store.clear(), Error);
    }
    // The failed save and clear left the huge file at its size and the folder in place.
    EXPECT_EQ(QFileInfo(huge).size(), kMaxSettingsFileBytes + 1);
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

namespace {

// Runs the program with `args` and settings in `config`, without a display unless `window`; a
// superuser runs it without the right to pass over files' permissions, so that a file nobody may
// read is one for it too. Gives the running process.
std::unique_ptr<QProcess> startWithSettingsIn(const QString& config, const QStringList& args, bool window)
{
    // Display variables are removed so that without `window` the program has no display to open;
    // with it, the offscreen platform lets the window start with no screen.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QLatin1String(name));
    if (window)
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // XDG_CONFIG_HOME sets where the program looks for its settings, so the files the test plants
    // under `config` are the ones it finds.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    auto p = std::make_unique<QProcess>();
    p->setProcessEnvironment(env);
    QStringList command{QStringLiteral(OSTRILO_BINARY)};
    // For a superuser, setpriv drops dac_override and dac_read_search from the bounding set, so
    // the permission bits of a mode-0 file stop the program as they would any other user.
    if (::geteuid() == 0)
        command = QStringList{QStringLiteral("setpriv"), QStringLiteral("--bounding-set=-dac_override,-dac_read_search")} + command;
    // The command's first element is the program started, setpriv or the binary; the rest come
    // before the test's own arguments.
    p->start(command.first(), command.mid(1) + args);
    EXPECT_TRUE(p->waitForStarted());
    return p;
}

} // namespace

// Both settings files (the remembered settings and the window's own store) in place but not to be
// read: a named pipe, a folder, a file nobody may read. `--reset-settings` ends at once naming the
// file, and the window starts (nothing waits on the pipe) saying which file it leaves alone;
// nothing is written over.
TEST(RememberedSettings, UnreadableSettingsFilesNeverStopTheProgramNorAreWritten)
{
    enum Kind { Pipe, Folder, Unreadable };
    for (const Kind kind : {Pipe, Folder, Unreadable}) {
        SCOPED_TRACE(kind == Pipe ? "named pipe" : kind == Folder ? "folder" : "unreadable file");
        // Without setpriv a superuser could read the mode-0 file, so that case would prove nothing
        // and is skipped.
        if (kind == Unreadable && ::geteuid() == 0 && QStandardPaths::findExecutable("setpriv").isEmpty())
            continue;  // a superuser reads every file
        QTemporaryDir config;
        const QString remembered = config.filePath("ostrilo/settings.ini");
        const QString store = config.filePath("Ostrilo/Ostrilo.conf");
        // Both files get the same kind of fault in each round.
        for (const QString& path : {remembered, store}) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
            if (kind == Pipe)
                ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            else if (kind == Folder)
                ASSERT_TRUE(QDir().mkdir(path));
            else {
                QFile f(path);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                // The content is 23 bytes ("[window]\n" is 9, "settings=kept\n" is 14), the size
                // `unchanged` checks for later.
                ASSERT_EQ(f.write("[window]\nsettings=kept\n"), 23);
                f.close();
                // Empty permissions give mode 0, which `unchanged` checks in the low twelve mode
                // bits.
                ASSERT_TRUE(f.setPermissions({}));
            }
        }
        auto unchanged = [&](const QString& path) {
            const QFileInfo info(path);
            if (kind == Pipe)
                return !info.isFile() && !info.isDir() && info.exists();
            if (kind == Folder)
                return info.isDir();
            struct stat st {};
            // stat is used here because both the size and the exact mode bits are checked, mode 0
            // included.
            return ::stat(QFile::encodeName(path).constData(), &st) == 0 && st.st_size == 23 && (st.st_mode & 07777) == 0;
        };

        std::unique_ptr<QProcess> reset = startWithSettingsIn(config.path(), {"--reset-settings"}, false);
        // A reset that blocked on a pipe would not finish within the five seconds.
        ASSERT_TRUE(reset->waitForFinished(5000)) << "--reset-settings waits";
        EXPECT_EQ(reset->exitCode(), 1);
        const QString said = QString::fromUtf8(reset->readAllStandardError());
        EXPECT_TRUE(said.contains("\"" + remembered + "\"")) << said.toStdString();
        const char* why = kind == Pipe ? "it is not a regular file" : kind == Folder ? "it is a folder" : "the file cannot be read";
        EXPECT_TRUE(said.contains(QLatin1String(why))) << said.toStdString();
        EXPECT_TRUE(unchanged(remembered));

        std::unique_ptr<QProcess> window = startWithSettingsIn(config.path(), {}, true);
        window->setReadChannel(QProcess::StandardError);
        QString windowSaid;
        // A file nobody may read is not known for one until it is read: the store says nothing.
        for (QDeadlineTimer deadline(30000); kind != Unreadable && !windowSaid.contains(store) && !deadline.hasExpired()
                                             && window->state() == QProcess::Running;) {
            window->waitForReadyRead(200);
            windowSaid += QString::fromUtf8(window->readAllStandardError());
        }
        // The window is still running three seconds on: the faulty files did not make it quit.
        EXPECT_FALSE(window->waitForFinished(3000)) << windowSaid.toStdString();
        if (kind == Pipe) {
            // Nobody holds either pipe open to read it, neither waiting nor reading.
            for (const QString& path : {remembered, store}) {
                // Opening a FIFO write-only without blocking fails with ENXIO when no process has
                // it open for reading, so this shows the window holds neither pipe open.
                const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
                EXPECT_EQ(fd, -1) << path.toStdString();
                EXPECT_EQ(errno, ENXIO) << path.toStdString();
                if (fd >= 0)
                    ::close(fd);
            }
        }
        // Terminate, then collect whatever was written up to the end, so a message printed late
        // still counts in the check below.
        window->terminate();
        ASSERT_TRUE(window->waitForFinished(5000));
        windowSaid += QString::fromUtf8(window->readAllStandardError());
        if (kind != Unreadable) {
            EXPECT_TRUE(windowSaid.contains(store)) << windowSaid.toStdString();
        }
        EXPECT_TRUE(unchanged(remembered));
        EXPECT_TRUE(unchanged(store));
        if (kind == Unreadable) {
            for (const QString& path : {remembered, store})
                QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
    }
}

#include "printing/cups_platform.h"

#include "printing/paper.h"
#include "printing/pdf_print_document.h"
#include "support/errors.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <cups/cups.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace ostrilo {

namespace {

// The words of its messages: the window shows them in the user's language, the command line
// in English.
struct Say {
    Q_DECLARE_TR_FUNCTIONS(Printing)
};

QString lastCupsError() { return QString::fromUtf8(cupsLastErrorString()); }

// Why a request on `http` got no answer, in the system's words: the connection's own error
// (a timeout, a reset), else CUPS's message; never "Success".
QString noAnswerReason(http_t* http, int timeoutMs)
{
    if (const int e = http ? httpError(http) : 0)
        return QString::fromLocal8Bit(std::strerror(e));
    if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
        return lastCupsError();
    return Say::tr("no answer within %1 s").arg(QLocale::c().toString(timeoutMs / 1000.0));
}

// Where the CUPS server is and how long to wait for it.
struct Server {
    QByteArray host;  // a host name or the path of a local socket
    int port = 0;
    int timeoutMs = 10000;

    explicit Server(const CupsOptions& options) : timeoutMs(std::max(options.timeoutMs, 1))
    {
        const QString s = options.server.isEmpty() ? QString::fromUtf8(cupsServer()) : options.server;
        port = ippPort();
        const qsizetype colon = s.lastIndexOf(u':');
        if (!s.startsWith(u'/') && colon > 0 && !s.contains(u']') && s.indexOf(u':') == colon) {
            host = s.left(colon).toUtf8();
            port = s.mid(colon + 1).toInt();
        } else {
            host = s.toUtf8();
        }
    }
    QString display() const
    {
        return host.startsWith('/') ? QString::fromUtf8(host) : QStringLiteral("%1:%2").arg(QString::fromUtf8(host)).arg(port);
    }
};

// Why nothing answers at the server's address, in the system's words. libcups keeps no reason
// of its own for a failed connection, so a local socket is tried once more here.
QString unreachableReason(const Server& server)
{
    if (server.host.startsWith('/')) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (size_t(server.host.size()) < sizeof address.sun_path) {
            std::memcpy(address.sun_path, server.host.constData(), size_t(server.host.size()));
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            const int failed = fd >= 0 ? ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) : -1;
            const int e = errno;
            if (fd >= 0)
                ::close(fd);
            if (failed != 0 && e)
                return QString::fromLocal8Bit(std::strerror(e));
        }
    }
    if (errno)
        return QString::fromLocal8Bit(std::strerror(errno));
    return lastCupsError();
}

// Makes `server` the process's CUPS server while it lives. libcups takes a connection to a server
// other than its own for a connection to the printer itself (and asks it for the device's
// resource), so every operation on a chosen server runs with that server set.
class ServerScope {
public:
    explicit ServerScope(const Server& server) : m_oldServer(cupsServer()), m_oldPort(ippPort())
    {
        const QByteArray s = server.host.startsWith('/') ? server.host : server.host + ':' + QByteArray::number(server.port);
        if (s != m_oldServer || server.port != m_oldPort) {
            cupsSetServer(s.constData());
            ippSetPort(server.port);
            m_changed = true;
        }
    }
    ~ServerScope()
    {
        if (m_changed) {
            cupsSetServer(m_oldServer.constData());
            ippSetPort(m_oldPort);
        }
    }
    ServerScope(const ServerScope&) = delete;
    ServerScope& operator=(const ServerScope&) = delete;

private:
    QByteArray m_oldServer;
    int m_oldPort;
    bool m_changed = false;
};

// A connection to the CUPS server whose every wait (connect, read, write) is bounded.
class Connection {
public:
    // Null when the server cannot be reached; `error` then says why.
    Connection(const Server& server, QString* error)
    {
        m_http = httpConnect2(server.host.constData(), server.port, nullptr, AF_UNSPEC, cupsEncryption(), 1,
                              server.timeoutMs, nullptr);
        if (!m_http) {
            if (error)
                *error = Say::tr("the print server %1 cannot be reached (%2)").arg(server.display(), unreachableReason(server));
            return;
        }
        httpSetTimeout(m_http, server.timeoutMs / 1000.0, nullptr, nullptr);
        // One cheap request first: a server that accepts but answers nothing costs one wait
        // here instead of one for each of the requests that would follow.
        ipp_t* response = cupsDoRequest(m_http, ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
        ippDelete(response);
        if (!response) {
            if (error)
                *error = Say::tr("the print server %1 does not answer (%2)")
                             .arg(server.display(), noAnswerReason(m_http, server.timeoutMs));
            close();
        }
    }
    ~Connection() { close(); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    http_t* get() const { return m_http; }
    explicit operator bool() const { return m_http != nullptr; }
    void close()
    {
        if (m_http)
            httpClose(m_http);
        m_http = nullptr;
    }

private:
    http_t* m_http = nullptr;
};

struct DestDeleter {
    void operator()(cups_dest_t* d) const { cupsFreeDests(1, d); }
};
struct InfoDeleter {
    void operator()(cups_dinfo_t* i) const { cupsFreeDestInfo(i); }
};
using DestPtr = std::unique_ptr<cups_dest_t, DestDeleter>;
using InfoPtr = std::unique_ptr<cups_dinfo_t, InfoDeleter>;

// The destination of that name on the server behind `http`, or null. (cupsGetNamedDest falls back
// on a search over the default connection, whose waits are not bounded by ours.)
cups_dest_t* findDest(http_t* http, const QByteArray& name, const QByteArray& instance, QString& error)
{
    cups_dest_t* dests = nullptr;
    const int n = cupsGetDests2(http, &dests);
    cups_dest_t* found = cupsGetDest(name.constData(), instance.isEmpty() ? nullptr : instance.constData(), n, dests);
    cups_dest_t* copy = nullptr;
    if (found && cupsCopyDest(found, 0, &copy) != 1)
        copy = nullptr;
    if (!copy)
        error = cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE ? lastCupsError()
                                                                : Say::tr("it is no longer on the print server");
    cupsFreeDests(n, dests);
    return copy;
}

// A queue reached on its server with its description, where every request about it begins.
// The caller keeps a ServerScope for the server while it uses them.
struct QueueLink {
    std::unique_ptr<Connection> http;
    DestPtr dest;
    InfoPtr info;
};

// Raises Error naming the printer (`display`) when the server, the queue or its description
// cannot be had.
QueueLink reachQueue(const Server& server, const QByteArray& name, const QByteArray& instance, const QString& display)
{
    QueueLink link;
    QString why;
    link.http = std::make_unique<Connection>(server, &why);
    if (!*link.http)
        throw Error(Say::tr("The printer \"%1\" cannot be reached: %2").arg(display, why));
    link.dest.reset(findDest(link.http->get(), name, instance, why));
    if (!link.dest)
        throw Error(Say::tr("The printer \"%1\" cannot be reached: %2").arg(display, why));
    link.info.reset(cupsCopyDestInfo(link.http->get(), link.dest.get()));
    if (!link.info)
        throw Error(Say::tr("The printer \"%1\" does not describe itself: %2").arg(display, lastCupsError()));
    return link;
}

QString displayName(const cups_dest_t& d)
{
    QString name = QString::fromUtf8(d.name);
    if (d.instance)
        name += u'/' + QString::fromUtf8(d.instance);
    return name;
}

// Quality codes and IPP print-quality (3 draft, 4 normal, 5 high).
int16_t qualityCode(int ipp)
{
    switch (ipp) {
    case IPP_QUALITY_DRAFT: return QualityCode::Draft;
    case IPP_QUALITY_NORMAL: return QualityCode::Medium;
    case IPP_QUALITY_HIGH: return QualityCode::High;
    default: return 0;
    }
}

int ippQuality(int16_t code, bool hasDraft)
{
    switch (code) {
    case QualityCode::Draft: return IPP_QUALITY_DRAFT;
    case QualityCode::Low: return hasDraft ? IPP_QUALITY_DRAFT : IPP_QUALITY_NORMAL;
    case QualityCode::Medium: return IPP_QUALITY_NORMAL;
    case QualityCode::High: return IPP_QUALITY_HIGH;
    default: return 0;
    }
}

// A medium of the queue as the device-mode codes see it.
struct Medium {
    int16_t code = 0;
    QSize size{0, 0};       // hundredths of a mm
    QMargins margins; // hundredths of a mm: left, top, right, bottom
    bool offered = true;  // false: the queue has no such paper (its geometry is a stand-in)
};

// What capabilities() read about a queue, kept for the geometry and the job options.
struct QueueState {
    DestPtr dest;
    InfoPtr info;
    PrinterCapabilities caps;
    std::vector<Medium> media;
    QStringList sources;  // media-source keywords, in the order of the bins
    std::vector<int> qualities;
    QSize defaultDpi{600, 600};
    QMargins customMargins;
    bool takesAnyPaper = false;  // the queue lists no paper (a raw queue): it is offered the standard ones
};

// A CUPS queue (or one of its instances).
class CupsQueue : public PrinterDriver {
public:
    CupsQueue(const Server& server, const cups_dest_t& dest)
        : m_server(server), m_name(dest.name), m_instance(dest.instance ? QByteArray(dest.instance) : QByteArray()),
          m_display(displayName(dest))
    {
        takeOptions(dest);
    }

    QString name() const override { return m_display; }

    PrinterCapabilities capabilities() override
    {
        const ServerScope scope(m_server);
        QueueLink link = reachQueue(m_server, m_name, m_instance, m_display);
        http_t* http = link.http->get();
        cups_dest_t* dest = link.dest.get();
        cups_dinfo_t* info = link.info.get();

        auto state = std::make_unique<QueueState>();
        PrinterCapabilities caps;
        readMedia(http, dest, info, *state, caps);
        readSources(http, dest, info, *state, caps);
        readResolutionsAndQualities(http, dest, info, *state, caps);
        caps.defaults = defaults(http, dest, info, *state, caps);

        takeOptions(*dest);
        state->dest = std::move(link.dest);
        state->info = std::move(link.info);
        state->caps = caps;
        m_state = std::move(state);
        return caps;
    }

    bool describe(PrinterDescription& out) override
    {
        out = {};
        out.PrinterName = m_display;
        const int type = m_options.value(QStringLiteral("printer-type")).toInt();
        if (type & CUPS_PRINTER_REMOTE) {
            char scheme[32], user[256], host[256], resource[1024];
            int port = 0;
            const QByteArray uri = m_options.value(QStringLiteral("printer-uri-supported")).toUtf8();
            if (httpSeparateURI(HTTP_URI_CODING_ALL, uri.constData(), scheme, sizeof scheme, user, sizeof user, host,
                                sizeof host, &port, resource, sizeof resource) >= HTTP_URI_STATUS_OK)
                out.ServerName = QString::fromUtf8(host);
        }
        if (m_options.value(QStringLiteral("printer-is-shared")) == QLatin1String("true"))
            out.ShareName = QString::fromUtf8(m_name);
        out.PortName = m_options.value(QStringLiteral("device-uri"), m_options.value(QStringLiteral("printer-uri-supported")));
        out.DriverName = m_options.value(QStringLiteral("printer-make-and-model"));
        out.Comment = m_options.value(QStringLiteral("printer-info"));
        out.Location = m_options.value(QStringLiteral("printer-location"));
        out.SepFile = m_options.value(QStringLiteral("job-sheets"));
        out.PrintProcessor = QStringLiteral("CUPS");
        out.Datatype = QStringLiteral(CUPS_FORMAT_PDF);
        return true;
    }

    DeviceMetrics metrics(const DeviceMode* mode) override
    {
        const QueueState& s = state();
        const Medium m = medium(mode);
        return modeMetrics(mode, m.size, m.margins, s.caps.resolutions, s.defaultDpi);
    }

    bool printsToFile() const override { return false; }

    std::unique_ptr<PrintDocument> begin(const DeviceMode* mode, const PrintJob& job) override;

private:
    void takeOptions(const cups_dest_t& dest)
    {
        m_options.clear();
        for (int i = 0; i < dest.num_options; ++i)
            m_options.insert(QString::fromUtf8(dest.options[i].name), QString::fromUtf8(dest.options[i].value));
    }

    const QueueState& state()
    {
        if (!m_state)
            capabilities();
        return *m_state;
    }

    // The medium a device mode asks for: a code of the queue, or the user-defined size.
    Medium medium(const DeviceMode* mode)
    {
        const QueueState& s = state();
        if (const std::optional<QSize> custom = customPaperOf(mode)) {
            Medium m;
            m.code = PaperCode::Custom;
            m.size = *custom;
            cups_size_t size{};
            const bool listed = cupsGetDestMediaBySize(nullptr, s.dest.get(), s.info.get(), m.size.width(), m.size.height(),
                                                       CUPS_MEDIA_FLAGS_DEFAULT, &size);
            m.margins = listed ? QMargins{size.left, size.top, size.right, size.bottom} : s.customMargins;
            m.offered = listed || s.takesAnyPaper;
            return m;
        }
        const int16_t code = mode ? mode->paperSize : 0;
        for (const Medium& m : s.media)
            if (m.code == code)
                return m;
        Medium standIn = s.media.empty() ? Medium{PaperCode::A4, standardPaperSizeOrA4(PaperCode::A4), {}} : s.media.front();
        standIn.offered = !mode;
        standIn.code = code;
        return standIn;
    }

    void readMedia(http_t* http, cups_dest_t* dest, cups_dinfo_t* info, QueueState& s, PrinterCapabilities& caps)
    {
        const int n = cupsGetDestMediaCount(http, dest, info, CUPS_MEDIA_FLAGS_DEFAULT);
        std::vector<std::pair<Medium, bool>> found;  // with "borderless"
        int ownCode = PaperCode::Custom;
        for (int i = 0; i < n; ++i) {
            cups_size_t size{};
            if (!cupsGetDestMediaByIndex(http, dest, info, i, CUPS_MEDIA_FLAGS_DEFAULT, &size))
                continue;
            Medium m;
            m.size = {size.width, size.length};
            m.margins = {size.left, size.top, size.right, size.bottom};
            const bool borderless = !size.left && !size.top && !size.right && !size.bottom;
            const char* localized = cupsLocalizeDestMedia(http, dest, info, CUPS_MEDIA_FLAGS_DEFAULT, &size);
            const QString label =
                paperListName(m.size, borderless, localized ? QString::fromUtf8(localized) : QString::fromUtf8(size.media));
            // One entry per size: a bordered medium replaces a borderless one of the same size,
            // name included (the list must not call a paper with margins "borderless").
            auto same = std::find_if(found.begin(), found.end(), [&](const auto& f) { return samePaperSize(f.first.size, m.size); });
            if (same != found.end()) {
                if (same->second && !borderless) {
                    *same = {m, borderless};
                    caps.papers[size_t(same - found.begin())].name = label;
                }
                continue;
            }
            found.push_back({m, borderless});
            caps.papers.push_back({label, 0, tenthsOfMm(m.size)});
        }
        for (size_t i = 0; i < found.size(); ++i) {
            Medium& m = found[i].first;
            const StandardPaper* standard = standardPaperOfSize(m.size);
            m.code = standard ? standard->code : int16_t(++ownCode);  // else the printer's own paper
            caps.papers[i].code = m.code;
            s.media.push_back(m);
        }
        if (s.media.empty()) {
            s.takesAnyPaper = true;
            for (const StandardPaper& p : standardPapers()) {
                s.media.push_back({p.code, p.size, {}});
                caps.papers.push_back({QString::fromLatin1(p.name), p.code, tenthsOfMm(p.size)});
            }
        }
        // Margins for sizes the queue does not list (the custom range): its widest margins.
        for (const Medium& m : s.media) {
            s.customMargins.setLeft(std::max(s.customMargins.left(), m.margins.left()));
            s.customMargins.setTop(std::max(s.customMargins.top(), m.margins.top()));
            s.customMargins.setRight(std::max(s.customMargins.right(), m.margins.right()));
            s.customMargins.setBottom(std::max(s.customMargins.bottom(), m.margins.bottom()));
        }
    }

    void readSources(http_t* http, cups_dest_t* dest, cups_dinfo_t* info, QueueState& s, PrinterCapabilities& caps)
    {
        ipp_attribute_t* attr = cupsFindDestSupported(http, dest, info, "media-source");
        const int n = attr && ippGetValueTag(attr) == IPP_TAG_KEYWORD ? ippGetCount(attr) : 0;
        for (int i = 0; i < n; ++i) {
            const char* kw = ippGetString(attr, i, nullptr);
            const char* label = cupsLocalizeDestValue(http, dest, info, "media-source", kw);
            s.sources << QString::fromUtf8(kw);
            caps.bins.push_back({QString::fromUtf8(label ? label : kw), binCode(QString::fromUtf8(kw), i)});
        }
    }

    void readResolutionsAndQualities(http_t* http, cups_dest_t* dest, cups_dinfo_t* info, QueueState& s, PrinterCapabilities& caps)
    {
        auto read = [](ipp_attribute_t* attr, int i) {
            ipp_res_t units = IPP_RES_PER_INCH;
            int y = 0;
            int x = ippGetResolution(attr, i, &y, &units);
            if (units == IPP_RES_PER_CM) {
                x = int(std::lround(x * 2.54));
                y = int(std::lround(y * 2.54));
            }
            return QSize{x, y};
        };
        ipp_attribute_t* attr = cupsFindDestSupported(http, dest, info, "printer-resolution");
        if (attr && ippGetValueTag(attr) == IPP_TAG_RESOLUTION)
            for (int i = 0; i < ippGetCount(attr); ++i)
                caps.resolutions.push_back(read(attr, i));
        ipp_attribute_t* def = cupsFindDestDefault(http, dest, info, "printer-resolution");
        if (def && ippGetValueTag(def) == IPP_TAG_RESOLUTION)
            s.defaultDpi = read(def, 0);
        else if (!caps.resolutions.empty())
            s.defaultDpi = caps.resolutions.front();

        if (ipp_attribute_t* q = cupsFindDestSupported(http, dest, info, "print-quality"))
            for (int i = 0; i < ippGetCount(q); ++i)
                s.qualities.push_back(ippGetInteger(q, i));
    }

    // The size of the queue's default paper: its "media" default, else the size in
    // media-col-default. False when the queue names neither.
    bool defaultMediaSize(http_t* http, cups_dest_t* dest, cups_dinfo_t* info, cups_size_t& size)
    {
        if (ipp_attribute_t* media = cupsFindDestDefault(http, dest, info, "media"))
            if (const char* kw = ippGetString(media, 0, nullptr))
                if (cupsGetDestMediaByName(http, dest, info, kw, CUPS_MEDIA_FLAGS_DEFAULT, &size))
                    return true;
        if (ipp_attribute_t* col = cupsFindDestDefault(http, dest, info, "media-col"))
            if (ipp_t* c = ippGetCollection(col, 0))
                if (ipp_attribute_t* ms = ippFindAttribute(c, "media-size", IPP_TAG_BEGIN_COLLECTION))
                    if (ipp_t* sz = ippGetCollection(ms, 0)) {
                        ipp_attribute_t* x = ippFindAttribute(sz, "x-dimension", IPP_TAG_INTEGER);
                        ipp_attribute_t* y = ippFindAttribute(sz, "y-dimension", IPP_TAG_INTEGER);
                        if (x && y) {
                            size.width = ippGetInteger(x, 0);
                            size.length = ippGetInteger(y, 0);
                            return true;
                        }
                    }
        return false;
    }

    // The default paper: the queue's medium of the default size, or that size as a custom
    // paper; without a default size, the regional paper or the queue's first medium.
    void setDefaultPaper(http_t* http, cups_dest_t* dest, cups_dinfo_t* info, const QueueState& s, DeviceMode& dm)
    {
        cups_size_t size{};
        const bool haveSize = defaultMediaSize(http, dest, info, size);
        dm.paperSize = s.takesAnyPaper ? regionalPaper() : s.media.front().code;
        if (!haveSize)
            return;
        auto it = std::find_if(s.media.begin(), s.media.end(),
                               [&](const Medium& m) { return samePaperSize(m.size, {size.width, size.length}); });
        if (it != s.media.end()) {
            dm.paperSize = it->code;
        } else {
            dm.paperSize = PaperCode::Custom;
            const QSize tenths = tenthsOfMm({size.width, size.length});
            dm.paperWidth = int16_t(std::clamp(tenths.width(), 0, 32767));
            dm.paperLength = int16_t(std::clamp(tenths.height(), 0, 32767));
            dm.fields |= ModeField::PaperWidth | ModeField::PaperLength;
        }
    }

    // The most copies the queue takes, and one copy by default; the copies can be set when
    // the queue takes more than one.
    void readCopies(http_t* http, cups_dest_t* dest, cups_dinfo_t* info, PrinterCapabilities& caps, DeviceMode& dm)
    {
        caps.maxCopies = 1;
        if (ipp_attribute_t* c = cupsFindDestSupported(http, dest, info, "copies")) {
            int upper = 1;
            if (ippGetValueTag(c) == IPP_TAG_RANGE)
                ippGetRange(c, 0, &upper);
            else if (ippGetValueTag(c) == IPP_TAG_INTEGER)
                upper = ippGetInteger(c, 0);
            caps.maxCopies = std::clamp(upper, 1, 32767);
        }
        dm.copies = 1;
        if (caps.maxCopies > 1)
            dm.fields |= ModeField::Copies;
    }

    // The default paper source: the queue's default, else "auto" when the queue has it.
    void setDefaultSource(http_t* http, cups_dest_t* dest, cups_dinfo_t* info, const QueueState& s,
                          const PrinterCapabilities& caps, DeviceMode& dm)
    {
        if (s.sources.isEmpty())
            return;
        QString source;
        if (ipp_attribute_t* d = cupsFindDestDefault(http, dest, info, "media-source"))
            if (ippGetValueTag(d) == IPP_TAG_KEYWORD)
                source = QString::fromUtf8(ippGetString(d, 0, nullptr));
        if (source.isEmpty() && s.sources.contains(QStringLiteral("auto")))
            source = QStringLiteral("auto");
        const qsizetype pos = s.sources.indexOf(source);
        if (pos >= 0) {
            dm.defaultSource = caps.bins[size_t(pos)].code;
            dm.fields |= ModeField::DefaultSource;
        }
    }

    DeviceMode defaults(http_t* http, cups_dest_t* dest, cups_dinfo_t* info, const QueueState& s, PrinterCapabilities& caps)
    {
        DeviceMode dm;
        dm.fields = ModeField::PaperSize | ModeField::PrintQuality | ModeField::YResolution;
        setDefaultPaper(http, dest, info, s, dm);
        readCopies(http, dest, info, caps, dm);

        // Orientation: the page is turned by its shape, so both are offered when the queue can
        // print landscape at all.
        if (ipp_attribute_t* o = cupsFindDestSupported(http, dest, info, "orientation-requested"))
            if (ippContainsInteger(o, IPP_ORIENT_LANDSCAPE)) {
                dm.fields |= ModeField::Orientation;
            }
        dm.orientation = PageOrientation::Portrait;

        setDefaultSource(http, dest, info, s, caps, dm);

        // Quality: the queue's default quality, else its default resolution.
        dm.printQuality = int16_t(s.defaultDpi.width());
        dm.yResolution = int16_t(s.defaultDpi.height());
        if (ipp_attribute_t* q = cupsFindDestDefault(http, dest, info, "print-quality"))
            if (ippGetValueTag(q) == IPP_TAG_ENUM && qualityCode(ippGetInteger(q, 0)))
                dm.printQuality = qualityCode(ippGetInteger(q, 0));
        return dm;
    }

    Server m_server;
    QByteArray m_name;
    QByteArray m_instance;
    QString m_display;
    QMap<QString, QString> m_options;  // the destination's attributes as CUPS lists them
    std::unique_ptr<QueueState> m_state;
};

// A print job on a CUPS queue: the PDF is streamed into one document of one job, created when the
// first page begins (a run that sends no page leaves no job) and handed over at the end.
class CupsJobDocument : public PdfPrintDocument {
public:
    CupsJobDocument(const DeviceMetrics& metrics, const QString& title, const Server& server, QByteArray name,
                    QByteArray instance, QString display, std::vector<std::pair<QByteArray, QByteArray>> options)
        : PdfPrintDocument(metrics, title), m_server(server), m_name(std::move(name)), m_instance(std::move(instance)),
          m_display(std::move(display)), m_jobOptions(std::move(options))
    {
    }
    ~CupsJobDocument() override
    {
        if (m_jobId > 0 && !m_done)
            cancel();
    }

protected:
    bool printsEmptyDocument() const override { return false; }

    void open(const QString& title) override
    {
        const ServerScope scope(m_server);
        m_link = reachQueue(m_server, m_name, m_instance, m_display);
        // The options go with the job; the document itself takes none.
        int numOptions = 0;
        cups_option_t* options = nullptr;
        for (const auto& [name, value] : m_jobOptions)
            numOptions = cupsAddOption(name.constData(), value.constData(), numOptions, &options);
        const QByteArray t = title.toUtf8();
        int id = 0;
        const ipp_status_t created =
            cupsCreateDestJob(m_link.http->get(), m_link.dest.get(), m_link.info.get(), &id, t.constData(), numOptions, options);
        cupsFreeOptions(numOptions, options);
        if (created > IPP_STATUS_OK_EVENTS_COMPLETE || id <= 0)
            throw Error(Say::tr("The printer \"%1\" did not accept the job: %2").arg(m_display, lastCupsError()));
        m_jobId = id;
        if (cupsStartDestDocument(m_link.http->get(), m_link.dest.get(), m_link.info.get(), m_jobId, t.constData(),
                                  CUPS_FORMAT_PDF, 0, nullptr, 1) != HTTP_STATUS_CONTINUE)
            throw Error(Say::tr("The printer \"%1\" did not accept the job: %2").arg(m_display, lastCupsError()));
    }

    void write(const char* data, size_t size) override
    {
        const ServerScope scope(m_server);
        if (cupsWriteRequestData(m_link.http->get(), data, size) != HTTP_STATUS_CONTINUE)
            throw Error(Say::tr("Sending the job to the printer \"%1\" failed: %2").arg(m_display, lastCupsError()));
    }

    QString close() override
    {
        const ServerScope scope(m_server);
        const ipp_status_t status = cupsFinishDestDocument(m_link.http->get(), m_link.dest.get(), m_link.info.get());
        if (status > IPP_STATUS_OK_EVENTS_COMPLETE)
            throw Error(Say::tr("The printer \"%1\" did not accept the job: %2").arg(m_display, lastCupsError()));
        m_done = true;
        QString note;
        if (queuePaused())
            note = Say::tr("The printer \"%1\" is paused: the job (number %2) waits in its queue and prints when "
                                  "the printer is resumed")
                       .arg(m_display)
                       .arg(m_jobId);
        m_link.http.reset();
        return note;
    }

    void cancel() noexcept override
    {
        if (m_done)
            return;
        m_done = true;
        // Dropping the connection abandons a document still being sent; the job is then cancelled
        // on a fresh connection, so nothing half-sent stays queued.
        m_link.http.reset();
        if (m_jobId <= 0 || !m_link.dest)
            return;
        const ServerScope scope(m_server);
        Connection http(m_server, nullptr);
        if (http)
            cupsCancelDestJob(http.get(), m_link.dest.get(), m_jobId);
    }

private:
    // True when the queue holds its jobs instead of printing them (the printer is stopped).
    bool queuePaused()
    {
        const char* uri = cupsGetOption("printer-uri-supported", m_link.dest->num_options, m_link.dest->options);
        if (!uri)
            return false;
        ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-state");
        ipp_t* response = cupsDoRequest(m_link.http->get(), request, "/");
        ipp_attribute_t* state = response ? ippFindAttribute(response, "printer-state", IPP_TAG_ENUM) : nullptr;
        const bool paused = state && ippGetInteger(state, 0) == IPP_PSTATE_STOPPED;
        ippDelete(response);
        return paused;
    }

    Server m_server;
    QByteArray m_name, m_instance;
    QString m_display;
    std::vector<std::pair<QByteArray, QByteArray>> m_jobOptions;
    QueueLink m_link;  // from open() until the document is handed over or dropped
    int m_jobId = 0;
    bool m_done = false;
};

std::unique_ptr<PrintDocument> CupsQueue::begin(const DeviceMode* mode, const PrintJob& job)
{
    const QueueState& s = state();
    const PrinterCapabilities& caps = s.caps;
    const DeviceMetrics metrics = this->metrics(mode);
    const Medium m = medium(mode);
    // CUPS would drop a size the printer does not take and print on its default paper instead.
    if (!m.offered) {
        if (m.code == PaperCode::Custom)
            throw Error(Say::tr("The printer \"%1\" cannot print on paper of %2 x %3 mm")
                            .arg(m_display, QLocale().toString(m.size.width() / 100.0), QLocale().toString(m.size.height() / 100.0)));
        throw Error(Say::tr("The printer \"%1\" has no paper with code %2").arg(m_display).arg(m.code));
    }
    std::vector<std::pair<QByteArray, QByteArray>> options;

    // The paper, with the tray inside media-col (a media-source of its own is dropped by CUPS).
    QByteArray col = "{media-size={x-dimension=" + QByteArray::number(m.size.width()) + " y-dimension=" + QByteArray::number(m.size.height()) + '}';
    if (mode && (mode->fields & ModeField::DefaultSource))
        for (size_t i = 0; i < caps.bins.size() && i < size_t(s.sources.size()); ++i)
            if (caps.bins[i].code == mode->defaultSource) {
                col += " media-source=" + s.sources[qsizetype(i)].toUtf8();
                break;
            }
    col += '}';
    options.emplace_back("media-col", col);

    if (mode && (mode->fields & ModeField::PrintQuality) && mode->printQuality < 0) {
        const bool hasDraft = std::count(s.qualities.begin(), s.qualities.end(), int(IPP_QUALITY_DRAFT)) > 0;
        const int q = ippQuality(mode->printQuality, hasDraft);
        if (q && std::count(s.qualities.begin(), s.qualities.end(), q))
            options.emplace_back("print-quality", QByteArray::number(q));
    }
    // The pages are drawn at this resolution; a printer that rasterises through CUPS uses it too.
    const QSize dpi = metrics.pixelsPerInch;
    options.emplace_back("printer-resolution", dpi.width() == dpi.height() ? QByteArray::number(dpi.width()) + "dpi"
                                                                : QByteArray::number(dpi.width()) + 'x' + QByteArray::number(dpi.height()) + "dpi");
    if (mode && (mode->fields & ModeField::Copies) && mode->copies > 1)
        options.emplace_back("copies", QByteArray::number(mode->copies));
    // Pages are exactly the paper, turned by their own shape: no scaling, no orientation option.
    options.emplace_back("print-scaling", "none");
    return std::make_unique<CupsJobDocument>(metrics, job.title, m_server, m_name, m_instance, m_display, std::move(options));
}

} // namespace

int16_t binCode(const QString& keyword, int position)
{
    static const QMap<QString, int16_t> known = {
        {QStringLiteral("auto"), SourceCode::Auto},         {QStringLiteral("main"), SourceCode::Upper},
        {QStringLiteral("top"), SourceCode::Upper},         {QStringLiteral("bottom"), SourceCode::Lower},
        {QStringLiteral("middle"), SourceCode::Middle},     {QStringLiteral("manual"), SourceCode::Manual},
        {QStringLiteral("envelope"), SourceCode::Envelope}, {QStringLiteral("large-capacity"), SourceCode::LargeCapacity},
    };
    if (known.contains(keyword))
        return known.value(keyword);
    static const QRegularExpression tray(QStringLiteral("^tray-(\\d{1,2})$"));
    if (const QRegularExpressionMatch m = tray.match(keyword); m.hasMatch())
        return int16_t(SourceCode::FirstOwn + m.captured(1).toInt());
    return int16_t(SourceCode::FirstOwn + 100 + position);
}

Printers cupsQueues(const CupsOptions& options)
{
    const Server server(options);
    const ServerScope scope(server);
    Printers printers;
    QString why;
    Connection http(server, &why);
    if (http) {
        cups_dest_t* dests = nullptr;
        const int n = cupsGetDests2(http.get(), &dests);
        if (n <= 0 && cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE && cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND)
            printers.listError =
                Say::tr("the print server %1 did not list its printers (%2)").arg(server.display(), lastCupsError());
        for (int i = 0; i < n; ++i) {
            if (dests[i].is_default && printers.current < 0)
                printers.current = int(printers.drivers.size());
            printers.drivers.push_back(std::make_shared<CupsQueue>(server, dests[i]));
        }
        cupsFreeDests(n, dests);
    } else {
        printers.listError = why;
    }
    return printers;
}

} // namespace ostrilo

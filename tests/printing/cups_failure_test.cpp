// The CUPS platform when the print server fails: not running, answering nothing, gone after the
// list was read, a queue removed. Always a clear error naming the printer, within the time bound,
// and the built-in PDF printer keeps working.
#include "common/testbed.h"
#include "printing/cups_platform.h"
#include "printing/prn_man.h"
#include "printing/system_printers.h"
#include "support/errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace ostrilo {
namespace {

// A TCP relay on 127.0.0.1 in front of the CUPS server's local socket. It forwards until told to
// stall (it then keeps every connection open and answers nothing) or to close (it drops them all
// and stops listening), so a test can take the server away after the list was read.
class Relay {
public:
    enum Mode { Forward, Stall, Closed };

    Relay()
    {
        m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_listen, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(m_listen, 16);
        socklen_t len = sizeof a;
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&a), &len);
        m_port = ntohs(a.sin_port);
        m_thread = std::thread([this] { run(); });
    }
    ~Relay()
    {
        m_stop = true;
        m_thread.join();
        closeAll();
    }
    QString server() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    void setMode(Mode m) { m_mode = m; }

private:
    static int upstream()
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un u{};
        u.sun_family = AF_UNIX;
        std::snprintf(u.sun_path, sizeof u.sun_path, "%s", cupsSocket());
        if (::connect(fd, reinterpret_cast<sockaddr*>(&u), sizeof u) != 0) {
            ::close(fd);
            return -1;
        }
        return fd;
    }
    static const char* cupsSocket() { return "/run/cups/cups.sock"; }

    void closeAll()
    {
        for (auto& [a, b] : m_pairs) {
            ::close(a);
            ::close(b);
        }
        m_pairs.clear();
        if (m_listen >= 0)
            ::close(m_listen);
        m_listen = -1;
    }

    void run()
    {
        while (!m_stop) {
            const Mode mode = m_mode;
            if (mode == Closed) {
                closeAll();
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                continue;
            }
            if (mode == Stall) {  // nothing is read, nothing answered; connections stay open
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                continue;
            }
            std::vector<pollfd> fds{{m_listen, POLLIN, 0}};
            for (auto& [a, b] : m_pairs) {
                fds.push_back({a, POLLIN, 0});
                fds.push_back({b, POLLIN, 0});
            }
            if (::poll(fds.data(), fds.size(), 20) <= 0)
                continue;
            if (fds[0].revents & POLLIN) {
                const int client = ::accept(m_listen, nullptr, nullptr);
                const int up = upstream();
                if (client >= 0 && up >= 0)
                    m_pairs.push_back({client, up});
                else if (client >= 0)
                    ::close(client);
            }
            for (size_t i = 1; i < fds.size(); ++i) {
                if (!(fds[i].revents & (POLLIN | POLLHUP)))
                    continue;
                auto& pair = m_pairs[(i - 1) / 2];
                const int from = fds[i].fd, to = from == pair.first ? pair.second : pair.first;
                char buf[65536];
                const ssize_t n = ::read(from, buf, sizeof buf);
                if (n <= 0 || ::write(to, buf, size_t(n)) != n) {
                    ::shutdown(to, SHUT_WR);
                    continue;
                }
            }
        }
    }

    int m_listen = -1;
    int m_port = 0;
    std::atomic<Mode> m_mode{Forward};
    std::atomic<bool> m_stop{false};
    std::vector<std::pair<int, int>> m_pairs;
    std::thread m_thread;
};

void expectErrorNaming(const std::function<void()>& f, const QString& printer, qint64 maxMs)
{
    QElapsedTimer t;
    t.start();
    try {
        f();
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QLatin1Char('"') + printer + QLatin1Char('"'))) << e.what();
    }
    EXPECT_LT(t.elapsed(), maxMs);
}

void expectPdfPrinterWorks(PrinterManager& man)
{
    const int pdf = man.findPrinterIndexByName(QStringLiteral("PDF file"));
    ASSERT_EQ(pdf, man.PrinterList.size() - 1);
    man.setActivePrinter(pdf);
    EXPECT_TRUE(man.PaperInfo.Loaded);
    EXPECT_EQ(man.PaperInfo.PixelsPerInch, (QSize{600, 600}));
}

TEST(CupsFailure, ServerNotRunningLeavesThePdfPrinter)
{
    QTemporaryDir dir;
    QElapsedTimer t;
    t.start();
    PrinterManager man(systemPrinters(CupsOptions{dir.filePath(QStringLiteral("no-cups.sock")), 2000}));
    EXPECT_LT(t.elapsed(), 3000);
    // The system's reason, never "Success".
    EXPECT_TRUE(man.listError().contains(QStringLiteral("no-cups.sock"))) << man.listError().toStdString();
    EXPECT_TRUE(man.listError().contains(QStringLiteral("No such file or directory"))) << man.listError().toStdString();
    EXPECT_EQ(man.PrinterList, QStringList{"PDF file"});
    EXPECT_EQ(man.printerIndex(), 0);
    expectPdfPrinterWorks(man);
}

TEST(CupsFailure, ServerAnsweringNothingIsGivenUpWithinTheBound)
{
    Relay relay;
    relay.setMode(Relay::Stall);
    QElapsedTimer t;
    t.start();
    PrinterManager man(systemPrinters(CupsOptions{relay.server(), 1000}));
    EXPECT_LT(t.elapsed(), 3500);
    EXPECT_TRUE(man.listError().contains(QStringLiteral("does not answer"))) << man.listError().toStdString();
    EXPECT_FALSE(man.listError().contains(QStringLiteral("Success"))) << man.listError().toStdString();
    EXPECT_EQ(man.PrinterList, QStringList{"PDF file"});
    expectPdfPrinterWorks(man);
}

TEST(CupsFailure, ServerStallingOrGoneAfterTheListGivesAnErrorNamingThePrinter)
{
    OSTRILO_REQUIRE_TESTBED();
    Relay relay;
    PrinterManager man(systemPrinters(CupsOptions{relay.server(), 1000}));
    ASSERT_TRUE(man.listError().isEmpty()) << man.listError().toStdString();
    const int office = man.findPrinterIndexByName(QStringLiteral("testbed-office"));
    ASSERT_GE(office, 0);
    man.setActivePrinter(office);
    const PaperGeometry before = man.PaperInfo;

    // A document begun while the server answered, whose job cannot be created any more.
    auto doc = man.beginDoc();
    relay.setMode(Relay::Stall);
    expectErrorNaming([&] { man.setActivePrinter(office); }, QStringLiteral("testbed-office"), 5000);
    QImage img(10, 10, QImage::Format_RGB32);
    img.fill(Qt::black);
    expectErrorNaming([&] { doc->page(img, {0, 0}, {0, 0}); }, QStringLiteral("testbed-office"), 5000);
    doc->abort();
    EXPECT_FALSE(man.printing());

    relay.setMode(Relay::Closed);
    expectErrorNaming([&] { man.setActivePrinter(office); }, QStringLiteral("testbed-office"), 5000);
    // The manager keeps what it had and stays on the printer it could read.
    EXPECT_EQ(man.PaperInfo.PhysPageSize, before.PhysPageSize);
    EXPECT_EQ(man.printerIndex(), office);
    expectPdfPrinterWorks(man);
}

// Runs lpadmin (root only); false when it cannot.
bool lpadmin(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("lpadmin"), args);
    return p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

TEST(CupsFailure, QueueRemovedAfterTheListGivesAnErrorNamingIt)
{
    OSTRILO_REQUIRE_TESTBED();
    const QString queue = QStringLiteral("ostrilo-removed-%1").arg(QCoreApplication::applicationPid());
    if (!lpadmin({"-p", queue, "-E", "-v", "file:///dev/null", "-m", "raw"}))
        GTEST_SKIP() << "cannot add a queue with lpadmin (needs root)";
    struct Remove {
        QString queue;
        ~Remove() { lpadmin({"-x", queue}); }  // also when the test stops early
    } remove{queue};
    PrinterManager man(systemPrinters());
    const int index = man.findPrinterIndexByName(queue);
    man.setActivePrinter(index);
    // A raw queue lists no paper: it is offered the standard ones.
    EXPECT_EQ(man.findPaperNameById(PaperCode::A4), "A4");
    EXPECT_EQ(man.paperSize(), PaperCode::Letter);  // the test locale is en_US
    auto doc = man.beginDoc();
    lpadmin({"-x", queue});
    ASSERT_GE(index, 0);
    expectErrorNaming([&] { man.setActivePrinter(index); }, queue, 15000);
    QImage img(10, 10, QImage::Format_RGB32);
    img.fill(Qt::black);
    expectErrorNaming([&] { doc->page(img, {0, 0}, {0, 0}); }, queue, 15000);
    doc->abort();
    expectPdfPrinterWorks(man);
}

} // namespace
} // namespace ostrilo

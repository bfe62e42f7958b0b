// Opening a table as the data source window does: the first 100 rows of a 10 MB CSV (about
// 160,000 rows of sku, name, price, qty), which must show in under a second; and the whole file
// read into the compact table a print run holds, for comparison.
#include "datasource/table.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QString bigCsv(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("products.csv"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write("sku,name,price,qty\n");
    QByteArray row;
    for (int i = 0; f.size() < 10 * 1024 * 1024; ++i) {
        row = QStringLiteral("%1,\"Product %2, the %3th\",%4.%5,%6\n")
                  .arg(400000000000LL + i)
                  .arg(i)
                  .arg(i % 97)
                  .arg(i % 50)
                  .arg(i % 100, 2, 10, QLatin1Char('0'))
                  .arg(i % 5)
                  .toUtf8();
        f.write(row);
    }
    return path;
}

void tableRead(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = bigCsv(dir);
    ostrilo::TableOptions o;
    o.maxRows = state.range(0) ? state.range(0) : -1;
    qsizetype rows = 0;
    for (auto _ : state) {
        const ostrilo::Table t = ostrilo::readTable(path, o);
        rows = t.rowCount();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = double(rows);
}

} // namespace

BENCHMARK(tableRead)->Arg(100)->Arg(0)->Unit(benchmark::kMillisecond);

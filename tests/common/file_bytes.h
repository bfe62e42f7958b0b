/*
 * Reads and writes whole files for tests. A failed open or a short write is reported as a test
 * failure with the path.
 */
#pragma once
// Test files read and written byte for byte.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace ostrilo::test {

inline QByteArray readBytes(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // ASSERT_* returns from this void function on failure, so nothing is written to a file that
    // did not open.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size()) << path.toStdString();
}

} // namespace ostrilo::test

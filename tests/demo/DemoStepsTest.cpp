// The demo's count of the build steps left (scripts/steps-left.sh), by which
// a first start tells that it will build for long and a second start that
// it has little or nothing to do: on a small project whose sources CMake
// finds by a glob re-checked at each build, as the client's are, the count
// is every step after configuring, none once built, and the two a changed
// source needs.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Finished
{
    int exitCode = -1;
    QString out;
    QString err;
};

Finished run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    Finished r;
    if (!process.waitForFinished(120000))
        return r;
    r.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    r.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(process.readAllStandardError());
    return r;
}

bool write(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

} // namespace

TEST(DemoSteps, CountsTheStepsLeftWhereTheBuildFileReChecksItsGlobs)
{
    const QString cmake = QStandardPaths::findExecutable(QStringLiteral("cmake"));
    ASSERT_FALSE(cmake.isEmpty());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString source = dir.filePath(QStringLiteral("source"));
    const QString build = dir.filePath(QStringLiteral("build"));
    ASSERT_TRUE(QDir().mkpath(source));
    ASSERT_TRUE(write(source + QStringLiteral("/CMakeLists.txt"),
                      "cmake_minimum_required(VERSION 3.20)\n"
                      "project(counted C)\n"
                      "file(GLOB sources CONFIGURE_DEPENDS \"${CMAKE_SOURCE_DIR}/*.c\")\n"
                      "add_executable(counted ${sources})\n"));
    ASSERT_TRUE(write(source + QStringLiteral("/main.c"),
                      "int one(void);\nint two(void);\n"
                      "int main(void) { return one() + two() - 3; }\n"));
    ASSERT_TRUE(write(source + QStringLiteral("/one.c"), "int one(void) { return 1; }\n"));
    ASSERT_TRUE(write(source + QStringLiteral("/two.c"), "int two(void) { return 2; }\n"));
    const Finished configured =
        run(cmake,
            {QStringLiteral("-S"), source, QStringLiteral("-B"), build, QStringLiteral("-G"), QStringLiteral("Ninja")});
    ASSERT_EQ(configured.exitCode, 0) << qPrintable(configured.err);

    const auto stepsLeft = [&build] {
        const Finished counted =
            run(QStringLiteral(CVN_SOURCE_DIR "/scripts/steps-left.sh"), {build, QStringLiteral("counted")});
        EXPECT_EQ(counted.exitCode, 0) << qPrintable(counted.err);
        return counted.out.trimmed();
    };
    // Three sources and the link.
    EXPECT_EQ(stepsLeft(), QStringLiteral("4")) << "just configured";
    const Finished built = run(cmake, {QStringLiteral("--build"), build});
    ASSERT_EQ(built.exitCode, 0) << qPrintable(built.out + built.err);
    EXPECT_EQ(stepsLeft(), QStringLiteral("0")) << "built";
    ASSERT_TRUE(write(source + QStringLiteral("/two.c"), "int two(void) { return 1 + 1; }\n"));
    EXPECT_EQ(stepsLeft(), QStringLiteral("2")) << "one source changed";
}

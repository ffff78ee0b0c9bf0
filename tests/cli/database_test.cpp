// Databases in the command line tool: SQLite files, made by the program sqlite3.
#include "cli/program.h"

#include <QJsonArray>
#include <QProcess>

namespace lumoplot {
namespace {

class CliDatabase : public TFolderTest {
protected:
    void SetUp() override {
        m_file =
            Make("lab.db", "create table runs(t real, volt real, amp real, sigma real, raw blob);"
                           "insert into runs values(1,10,1,0.5,x'00ff'),(2,20,2,0.25,null),(3,null,3,1,null),"
                           "(4,40,4,0,null);"
                           "create table \"odd \"\"name\"\"; drop table runs\"(\"x y\" int, \"select\" int);"
                           "insert into \"odd \"\"name\"\"; drop table runs\" values(1,7),(2,9);"
                           "create view strong as select t, amp*amp from runs;");
        if (m_file.empty()) GTEST_SKIP() << "the program sqlite3 is missing";
    }

    std::string Make(const char* name, const char* statements) const {
        const std::string file = NameOf(name);
        QProcess program;
        program.start("sqlite3", {"-batch", QString::fromStdString(file)});
        program.write(statements);
        program.closeWriteChannel();
        return program.waitForFinished() && program.exitCode() == 0 ? file : std::string();
    }
    std::string Points(TArguments options) const {
        const std::string out = NameOf("out.csv");
        options.insert(options.begin(), {"convert", m_file, out});
        const TRunResult result = RunProgram(options);
        EXPECT_EQ(result.status, 0) << result.error;
        return ContentOf(out);
    }

    std::string m_file;
};

TEST_F(CliDatabase, InfoListsTablesAndColumns) {
    const QJsonArray tables = RunForJson({"info", m_file})["Tables"].toArray();
    ASSERT_EQ(tables.size(), 3);
    const QJsonObject runs = tables[1].toObject();
    EXPECT_EQ(runs["Name"].toString(), "runs");
    EXPECT_EQ(runs["Columns"].toArray().size(), 5);
    EXPECT_EQ(runs["Columns"].toArray()[4].toObject()["Kind"].toString(), "binary data");
    EXPECT_EQ(tables[2].toObject()["Kind"].toString(), "view");
    const QJsonArray columns =
        RunForJson({"info", m_file, "--query", "SELECT 1 one, 'a' two"})["Columns"].toArray();
    ASSERT_EQ(columns.size(), 2);
    EXPECT_EQ(columns[1].toObject()["Kind"].toString(), "text");
}

TEST_F(CliDatabase, TablesAndSelectsAreData) {
    const auto mean = [](const TArguments& arguments) -> QJsonValue {
        return RunForJson(arguments)["y"].toObject()["mean"];
    };
    EXPECT_EQ(mean({"stats", m_file, "--table", "runs", "--columns", "t,amp"}), 2.5);
    EXPECT_EQ(
        mean({"stats", "--connect", m_file, "--table", "runs", "--columns", "t,amp", "--where", "t > 2"}),
        3.5);
    EXPECT_EQ(mean({"stats", m_file, "--query", "SELECT t, 2*amp a FROM runs ORDER BY t LIMIT 2"}), 3);
    EXPECT_EQ(mean({"stats", m_file, "--table", "odd \"name\"; drop table runs", "--columns", "x y,select"}),
              8);
    EXPECT_EQ(mean({"stats", m_file, "--table", "strong"}), 7.5);
    EXPECT_EQ(Points({"--table", "runs", "--columns", "t,volt", "--y-error", "sigma"}).find("0.25") ==
                  std::string::npos,
              false);
}

TEST_F(CliDatabase, WhatCanNotBeReadIsOneMessage) {
    Make("locked.db", "create table m(t,v); insert into m values(1,2),(2,3);");
    QProcess writer;
    writer.start("sqlite3", {"-batch", QString::fromStdString(NameOf("locked.db"))});
    writer.write("begin exclusive;\n.print locked\n");
    ASSERT_TRUE(writer.waitForReadyRead(10'000));
    const std::string whole = ContentOf(m_file);
    const std::string half = WithText("half.db", whole.substr(0, whole.size() / 2));
    const struct {
        TArguments arguments;
        const char* part;
    } cases[] = {
        {{m_file, "--table", "none"}, "there is no table 'none'"},
        {{m_file}, "no table is chosen (its tables are odd"},
        {{m_file, "--table", "runs", "--columns", "t,ohm"}, "table runs: no column is named 'ohm'"},
        {{m_file, "--table", "runs", "--columns", "t,raw"},
         "table runs: row 1: column raw holds binary data"},
        {{m_file, "--query", "DELETE FROM runs"}, "only a SELECT"},
        {{m_file, "--table", "runs", "--query", "SELECT 1, 2"}, "exclude each other"},
        {{NameOf("locked.db"), "--table", "m"}, "locked"},
        {{half, "--table", "runs"}, "half.db"},
        {{WithText("noise.db", std::string(4096, '\x9d')), "--table", "m"}, "noise.db"},
        {{NameOf("missing.db"), "--table", "m"}, "missing.db"},
        {{"--connect", "nothing saved"}, "no saved connection 'nothing saved'"},
        {{"--connect", "postgresql://me:hidden_word@127.0.0.1:1/lab", "--table", "m"}, "me@127.0.0.1:1"},
    };
    for (const auto& test : cases) {
        TArguments arguments = {"stats"};
        arguments.insert(arguments.end(), test.arguments.begin(), test.arguments.end());
        const TRunResult result = RunProgram(arguments);
        EXPECT_GT(result.status, 0);
        EXPECT_TRUE(IsOneMessage(result.error)) << result.error;
        EXPECT_NE(result.error.find(test.part), std::string::npos) << result.error;
        EXPECT_EQ(result.error.find("hidden_word"), std::string::npos) << result.error;
        EXPECT_EQ(result.error.find("connect:"), std::string::npos) << result.error;
    }
    writer.closeWriteChannel();
    EXPECT_TRUE(writer.waitForFinished());
}

} // namespace
} // namespace lumoplot

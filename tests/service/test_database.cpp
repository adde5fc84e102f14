#include "servicefixture.h"
#include "subjecttest.h"

#include <thread>

using namespace service;

namespace {

/// Never ends by itself.
const BoundSql Endless{"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i FROM n)"
                       " SELECT count(*) FROM n",
                       {}};

} // namespace

class TestDatabase : public SubjectTest
{
    Q_OBJECT

private slots:
    void init()
    {
        beginMessages();
        m_database = m_fixture.openDatabase();
    }

    void timeLimitEndsAStatementAndNothingElse()
    {
        m_database->connection().setTimeLimit(std::chrono::milliseconds(100));
        expectWarning("statement: WITH RECURSIVE");

        const Result<Cursor> endless = m_database->select(Endless);

        QVERIFY(!endless.ok());
        QCOMPARE(m_database->lastFault().kind, DatabaseFault::TimedOut);
        QCOMPARE(rowCount(), "12");
    }

    void anotherThreadEndsAStatement()
    {
        std::atomic<bool> ended{false};
        std::thread other([this, &ended] {
            while (!ended) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                m_database->connection().cancel();
            }
        });
        expectWarning("statement: WITH RECURSIVE");

        const Result<Cursor> endless = m_database->select(Endless);
        ended = true;
        other.join();

        QVERIFY(!endless.ok());
        QCOMPARE(m_database->lastFault().kind, DatabaseFault::Cancelled);
        QCOMPARE(rowCount(), "12");
    }

    void rowsLeftUnreadDoNoHarm()
    {
        for (int i = 0; i < 3; ++i) {
            Result<Cursor> cursor =
                m_database->select({"SELECT a.symbol FROM price a, price b, price c", {}});
            QVERIFY(cursor.ok() && cursor.value().next());
        }
        QCOMPARE(rowCount(), "12");
    }

    void aLostConnectionIsTold()
    {
        if (!ServiceFixture::isPostgres())
            QSKIP("a file has no connection");
        m_fixture.breakConnections();
        allowWarnings("failed:");

        const QString answer = rowCount();

        QCOMPARE(answer, Database::fault().message);
        QCOMPARE(m_database->lastFault().kind, DatabaseFault::Lost);
        m_database.reset();
        init();
        QCOMPARE(rowCount(), "12");
    }

    void addressNeverShowsItsPassword()
    {
        for (const char *address :
             {"postgresql://me:secret@127.0.0.1:1/none", "postgres://me:secret@[bad/none"}) {
            QString fault;
            QVERIFY(!Database(QString::fromUtf8(address)).open(&fault));
            QVERIFY2(!fault.isEmpty() && !fault.contains("secret"), qPrintable(fault));
        }
    }

private:
    /// Rows of the table `price` as the database counts them, or the refusal.
    QString rowCount()
    {
        const Result<qint64> rows = m_database->count({"SELECT * FROM price", {}});
        return rows.ok() ? QString::number(rows.value()) : rows.refusal().message;
    }

    ServiceFixture m_fixture;
    std::unique_ptr<Database> m_database;
};

SUBJECT_TEST_MAIN(TestDatabase)
#include "test_database.moc"

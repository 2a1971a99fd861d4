#pragma once
// The client end of the push protocol. Three HTTPS control calls open the
// push session ("control/connect", "control/login", "control/filtering"); then
// the stream arrives over a WebSocket as JSON lines. Each line becomes a
// record that goes, in arrival order, to the handler on one of two serial
// receive queues (executions on their own). Until the initial load after
// login has ended, records are held back and later replayed, all on the
// general queue; no live execution is handled before that replay. What a
// stream held back goes when the stream stops or a new one starts. Once the
// service has accepted the client ("ARS"), its beacon is watched: when it
// stops (the stream is then closed), or when the WebSocket is lost without
// having been asked to close, the session ends through the application
// delegate's heartbeat time-out box.
//
// The WebSocket lives on the GUI thread; every WebSocket event, the line
// splitting and the hold-back run there. The control calls block their
// calling thread and must not be made on the GUI thread.
#include <QList>
#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>
#include "platform/Types.h"
#include "push/lines/PushLineSplitter.h"
#include "push/records/PushRecord.h"

class ConnectionUtils;
struct NSCustomResult;
class QWebSocket;
class RatePacer;
namespace platform {
class OperationQueue;
}

class PushService : public QObject
{
    Q_OBJECT
    friend class RatePacer;

public:
    // The pace of the beacon check: a check every second, our beacon every
    // ten, and the time-out after this many checks without a beacon.
    struct BeaconTimings
    {
        int checkIntervalMs = 1000;
        int sendIntervalMs = 10000;
        int missedChecksLimit = 40;
    };

    // Makes no request. The push base URL is the one of the build (an HTTPS
    // URL); the control paths are relative to it.
    explicit PushService(const QUrl &baseUrlPush);
    // As above, with the certificates trusted besides the system's.
    PushService(const QUrl &baseUrlPush, const QByteArray &trustedCertificatePem);
    ~PushService() override;
    PushService(const PushService &) = delete;
    PushService &operator=(const PushService &) = delete;

    // The control calls; each fills errorMsg (when given) from the reply and
    // answers whether the result was "OK".
    bool connectPush(const QString &companyId, const QString &channel, const QString &appliVer,
                     const QString &apiKey, NSCustomResult *errorMsg);
    bool loginPush(const QString &userId, NSCustomResult *errorMsg);
    bool filteringPush(const QStringList &symbolCodes, NSCustomResult *errorMsg);

    // Keeps the handler and opens a new WebSocket (replacing an earlier one).
    // Always true; a stream that cannot be opened ends the session later.
    bool startWithHandler(PushRecordHandler handler);
    // A stream whose frames the caller hands over itself instead of a
    // WebSocket (the push-path benchmark): keeps the handler as
    // startWithHandler does and opens no socket. GUI thread.
    void startWithFrameSource(PushRecordHandler handler);
    // One text frame of such a stream, handled as the WebSocket's are. GUI thread.
    void receiveFrame(const QString &frame) { webSocketDidReceiveMessage(frame); }
    // Runs the task on the general receive queue's thread behind what is
    // queued there, and returns once it has run (the push-path benchmark
    // times its floor on the threads the path runs on). Not on a receive
    // queue.
    void runOnGeneralReceiveQueue(std::function<void()> task);
    // The screens' rate tick (RatePacer) paces the live rates: before a frame's
    // records are handed on the connection tells the pacer (GUI thread),
    // and while the tick runs and is due later than RatePacer::RateHoldLeadMs
    // the live rates for the general receive queue wait in its open batch
    // instead of waking the queue, and go to the queue together in time for
    // the tick: with the first frame read less than the lead before the tick
    // is due, else when it fires (RatePacer::handOnHeldRates). Any other
    // record (an event, an execution's lane aside, a beacon, an error, a
    // replay), a new stream and the stream's end hand the held rates on at
    // once, ahead of it.
    //
    // The live rates this connection holds for the tick now (diagnostics
    // and tests).
    int heldRateCount() const;
    // The records held back until the initial load has ended (GUI thread;
    // diagnostics and tests).
    int heldBackCount() const { return int(m_tmpArrayData.size()); }
    // Stops the beacon check and closes the WebSocket; the records held back
    // and the carry are dropped. Any thread.
    void stopService();
    // Stops the beacon check only. Any thread.
    void stopCheckDisconnected();
    // The session ends for good (after stopService): records still waiting
    // on the receive queues are dropped and the one being handled is waited
    // for, so no handler runs once this returns. Not on a receive queue.
    void finishReceiving();

    // The authentication key: lowercase hexadecimal MD5 of the four texts
    // joined with ":".
    static QString md5(const QString &text);
    static QString authKeyFor(const QString &companyId, const QString &apiKey, const QString &authSeed,
                              const QString &sessionId);
    // The stream endpoint: "wss" on the push base URL's host and port, path
    // "/push-server-ws/wsock".
    static QUrl webSocketUrlFor(const QUrl &baseUrlPush);

    OptionalText pushSessionId() const;
    OptionalText pushAuthKey() const;
    QUrl webSocketUrl() const { return m_webSocketUrl; }
    // Checks since the last beacon received.
    int countHBT() const { return m_countHBT.load(); }
    // True from the start of the beacon check until it is stopped (false as
    // soon as stopCheckDisconnected returns) or times out.
    bool isCheckingBeacon() const;

    // Diagnostics and tests may change the pace; takes effect at the next "ARS".
    void setBeaconTimings(const BeaconTimings &timings);
    // For tests: held, the beacon checks come only when the test asks for
    // them (runBeaconChecksForTesting), not every checkIntervalMs, so that
    // the time-out is kept on a clock the test controls; our own beacons
    // keep their interval, and their look at the count is held too.
    void holdBeaconChecksForTesting(bool hold);
    // The running check makes that many checks, as if that many intervals
    // had passed (countHBT tells how many were missed since the last beacon).
    void runBeaconChecksForTesting(int count);

private:
    bool controlCall(const QString &path, const QJsonObject &body, const OptionalText &authorHeader,
                     const QString &method, NSCustomResult *errorMsg, std::optional<QJsonObject> *replyOut);
    void startWebSocket();
    void stopWebSocket();

    // WebSocket events (GUI thread).
    void webSocketDidOpen();
    void webSocketDidReceiveMessage(const QString &frame);
    void webSocketDidFail(const QString &error);
    void webSocketDidClose();
    void webSocketDidReceivePong();

    void resultRequestData(const QString &frame);
    // The frame's lines one by one (any frame but one usual "MKT" line).
    [[gnu::noinline]] void resultRequestLines(const QString &frame);
    void calculatingAndThroughPushData(PushRecord &&record, bool isOrdType);
    // The two receive queues; records go to them gathered (RecordBatch).
    enum Lane { General, Executions, LaneCount };
    struct RecordBatch;
    void handOn(Lane lane, PushRecord &&record, bool replay);
    // The rates of the "r" of a frame's one "MKT" line, as
    // calculatingAndThroughPushData takes each of them; those handed on are
    // made in their place in the general queue's batch.
    void handOnRates(QStringView r);
    // As handOn, for the records fill appends to a batch's records (with the
    // batch lock held); all of them held for the tick or none.
    struct Room;
    template <class Fill>
    void handOnFilled(Lane lane, bool replay, bool hold, bool market, Fill &&fill);
    void queueBatch(Lane lane, std::shared_ptr<RecordBatch> batch);
    // Records added from here on go to new batches, behind what is queued
    // (held rates go to their queue now).
    void closeBatches();
    // Held rates go to their queue now (GUI thread).
    void handOnHeld();
    // The tick fires: held rates go; a batch still to be handled takes the
    // key, dropped when it has been handled.
    bool handOnHeldForTick(std::shared_ptr<void> &key, const std::function<void()> &whenHandled);
    bool hasRatesInHand() const;
    // The batches not taken are dropped (their operations were cancelled).
    void dropBatches();
    void replayHeldBack();
    void processingBeacon();

    // The beacon check (runs as one operation of the timer queue).
    void startCheckDisconnected(quint64 generation);
    bool checkBeacon();
    bool sendBCN();
    void beaconTimedOut();

    void showPushErrorBox(const QString &message);
    void showHeartBeatTimeoutWarningBox();
    // The stream is gone without our asking: the same end as a lost beacon.
    void connectionLost();

    QUrl m_baseUrlPush;
    QUrl m_webSocketUrl;
    QByteArray m_trustedCertificatePem;
    std::unique_ptr<ConnectionUtils> m_connector;

    mutable std::mutex m_sessionMutex;
    OptionalText m_pushSessionId;
    OptionalText m_pushAuthKey;

    std::unique_ptr<platform::OperationQueue> m_operationQueue;
    std::unique_ptr<platform::OperationQueue> m_operationOrdQueue;
    // The open batch of each receive queue (added to on the GUI thread,
    // taken on the queue's). A QMutex: taken and given back inline when
    // nobody waits, as it is for every pushed frame.
    mutable QMutex m_batchMutex;
    std::shared_ptr<RecordBatch> m_openBatch[LaneCount];
    // The last batch queued for each, until it has been handled.
    std::weak_ptr<RecordBatch> m_lastQueued[LaneCount];
    // The rooms of handled batches, kept for the next ones (the larger
    // ones, SpareRooms of them): a burst grows no new room record by
    // record. Two, since while a queue hands one batch's records on, the
    // next batch fills a room of its own.
    static constexpr size_t SpareRooms = 2;
    // A queued batch grows its room up to this many records at least; once
    // that room is full, the records behind go to a new batch.
    static constexpr size_t BatchRoom = 1024;
    struct Room
    {
        std::vector<PushRecord> records;
        // The "r" texts of a market batch, one after another, each ending
        // where its entry of textEnds says and followed by a zero.
        QString textChars;
        std::vector<quint32> textEnds;

        void clear();
        size_t capacity() const;
    };
    std::vector<Room> m_spareRooms;
    std::unique_ptr<platform::OperationQueue> m_timerQueue;

    // Beacon check state; the generation moves on at every stop, which ends
    // the running check and voids the ones still queued. Running means
    // started and not stopped since.
    mutable std::mutex m_checkMutex;
    std::condition_variable m_checkWake;
    quint64 m_checkGeneration = 0;
    bool m_checkRunning = false;
    BeaconTimings m_timings;
    bool m_checksHeld = false;
    int m_checksAsked = 0;
    std::atomic<int> m_countHBT{0};

    // GUI thread only.
    RatePacer &m_pacer;
    PushLineSplitter m_splitter;
    QList<PushRecord> m_tmpArrayData;
    bool m_isFinishedCalcualtingTemporaryData = false;
    // The frame being read may leave its live rates held (GUI thread).
    bool m_holdRates = false;
    PushRecordHandler m_handler;
    QWebSocket *m_socket = nullptr;

    // Set once the session's end has been reported for the current stream, so
    // that a failure and the close after it give one report.
    std::atomic<bool> m_endReported{false};
};

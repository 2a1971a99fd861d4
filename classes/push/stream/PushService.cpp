#include "push/stream/PushService.h"

#include "BuildConfig.h"
#include "WebService/ConnectionUtils.h"
#include "WebService/NSCustomResult.h"
#include "core/AppDelegateInterface.h"
#include "core/Log.h"
#include "core/SharedRequestState.h"
#include "core/Utils.h"
#include "platform/Crypto.h"
#include "platform/Format.h"
#include "platform/MainThread.h"
#include "platform/SerialQueue.h"
#include "platform/SystemConsole.h"
#include "push/records/PushData.h"
#include "push/stream/RatePacer.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <QVarLengthArray>
#include <QWebSocket>
#include <algorithm>
#include <chrono>
#include <utility>

namespace {

const QString kPushResponse = QStringLiteral("Push response: ");

// Holds the live executions back until the records replayed before them have
// been handled (see replayHeldBack).
class ReplayBarrier
{
public:
    void open()
    {
        {
            std::lock_guard l(m_mutex);
            m_open = true;
        }
        m_opened.notify_all();
    }
    void wait()
    {
        std::unique_lock l(m_mutex);
        m_opened.wait(l, [this] { return m_open; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_opened;
    bool m_open = false;
};

// The base with a closing "/", so that the control paths resolve below it.
QUrl directoryUrl(const QUrl &url)
{
    QUrl u = url;
    if (!u.path().endsWith(u'/'))
        u.setPath(u.path() + u'/');
    return u;
}

} // namespace

PushService::PushService(const QUrl &baseUrlPush)
    : PushService(baseUrlPush, QByteArray(BuildConfig::trustedCertificatePem))
{
}

PushService::PushService(const QUrl &baseUrlPush, const QByteArray &trustedCertificatePem)
    : m_baseUrlPush(directoryUrl(baseUrlPush)),
      m_webSocketUrl(webSocketUrlFor(baseUrlPush)),
      m_trustedCertificatePem(trustedCertificatePem),
      m_connector(std::make_unique<ConnectionUtils>(trustedCertificatePem)),
      m_operationQueue(std::make_unique<platform::OperationQueue>(QStringLiteral("Corvane.PushService.operationQueue"),
                                                                  1, platform::OperationQueue::Tasks::SessionWork)),
      m_operationOrdQueue(std::make_unique<platform::OperationQueue>(
          QStringLiteral("Corvane.PushService.operationOrdQueue"), 1, platform::OperationQueue::Tasks::SessionWork)),
      m_timerQueue(std::make_unique<platform::OperationQueue>(QStringLiteral("Corvane.PushService.timerQueue"), 1)),
      m_pacer(RatePacer::shared())
{
    // The WebSocket and every one of its events belong to the GUI thread.
    if (QCoreApplication::instance() && thread() != QCoreApplication::instance()->thread())
        moveToThread(QCoreApplication::instance()->thread());
    m_pacer.addConnection(this);
}

PushService::~PushService()
{
    m_pacer.removeConnection(this);
    stopService();
    // The check operation uses the members below; let it end first.
    m_timerQueue.reset();
    m_operationQueue->cancelAllOperations();
    m_operationOrdQueue->cancelAllOperations();
    dropBatches();
    m_operationQueue.reset();
    m_operationOrdQueue.reset();
}

// ---------------------------------------------------------------------------
// Control calls

QString PushService::md5(const QString &text)
{
    return platform::Crypto::md5Hex(text.toUtf8());
}

QString PushService::authKeyFor(const QString &companyId, const QString &apiKey, const QString &authSeed,
                                const QString &sessionId)
{
    return md5(platform::format(QStringLiteral("%@:%@:%@:%@"), companyId, apiKey, authSeed, sessionId));
}

QUrl PushService::webSocketUrlFor(const QUrl &baseUrlPush)
{
    QUrl url;
    url.setScheme(QStringLiteral("wss"));
    url.setHost(baseUrlPush.host());
    url.setPort(baseUrlPush.port());
    url.setPath(QStringLiteral("/push-server-ws/wsock"));
    return url;
}

OptionalText PushService::pushSessionId() const
{
    std::lock_guard l(m_sessionMutex);
    return m_pushSessionId;
}

OptionalText PushService::pushAuthKey() const
{
    std::lock_guard l(m_sessionMutex);
    return m_pushAuthKey;
}

bool PushService::controlCall(const QString &path, const QJsonObject &body, const OptionalText &authorHeader,
                              const QString &method, NSCustomResult *errorMsg,
                              std::optional<QJsonObject> *replyOut)
{
    // The request carries the push cookie and the reply's cookie is kept.
    appDelegate()->requestState().setNeedCacheCookie(true);
    const QUrl url = m_baseUrlPush.resolved(QUrl(path));
    const QString executingMethod = methodTag(QStringLiteral("PushService"), method);
    std::optional<QJsonObject> reply = authorHeader
        ? m_connector->post(url, body, AuthorHeader(*authorHeader), executingMethod)
        : m_connector->post(url, body, executingMethod);
    const NSCustomResult result = NSCustomResult::fromReply(reply);
    if (errorMsg)
        *errorMsg = result;
    if (replyOut)
        *replyOut = std::move(reply);
    return result.isOK();
}

bool PushService::connectPush(const QString &companyId, const QString &channel, const QString &appliVer,
                              const QString &apiKey, NSCustomResult *errorMsg)
{
    const QJsonObject body{{QStringLiteral("companyId"), companyId},
                           {QStringLiteral("channel"), channel},
                           {QStringLiteral("appliVer"), appliVer},
                           {QStringLiteral("apiKey"), apiKey}};
    std::optional<QJsonObject> reply;
    const bool ok = controlCall(QStringLiteral("control/connect"), body, std::nullopt, QStringLiteral("connectPush"),
                                errorMsg, &reply);
    std::lock_guard l(m_sessionMutex);
    if (!ok) {
        m_pushSessionId.reset();
        m_pushAuthKey.reset();
        return false;
    }
    m_pushSessionId = NSCustomResult::textOfValue(reply->value(QStringLiteral("sessionId")));
    const OptionalText authSeed = NSCustomResult::textOfValue(reply->value(QStringLiteral("authSeed")));
    m_pushAuthKey = authKeyFor(companyId, apiKey, authSeed.value_or(QString()), m_pushSessionId.value_or(QString()));
    return true;
}

bool PushService::loginPush(const QString &userId, NSCustomResult *errorMsg)
{
    const OptionalText sessionId = pushSessionId();
    const QJsonObject body{{QStringLiteral("sessionId"), sessionId ? QJsonValue(*sessionId) : QJsonValue()},
                           {QStringLiteral("userId"), userId}};
    return controlCall(QStringLiteral("control/login"), body, pushAuthKey().value_or(QString()),
                       QStringLiteral("loginPush"), errorMsg, nullptr);
}

bool PushService::filteringPush(const QStringList &symbolCodes, NSCustomResult *errorMsg)
{
    const OptionalText sessionId = pushSessionId();
    const QJsonObject body{{QStringLiteral("sessionId"), sessionId ? QJsonValue(*sessionId) : QJsonValue()},
                           {QStringLiteral("symbolCodes"), QJsonArray::fromStringList(symbolCodes)}};
    return controlCall(QStringLiteral("control/filtering"), body, pushAuthKey().value_or(QString()),
                       QStringLiteral("filteringPush"), errorMsg, nullptr);
}

// ---------------------------------------------------------------------------
// The stream

bool PushService::startWithHandler(PushRecordHandler handler)
{
    platform::runOnMainAndWait([this, handler = std::move(handler)]() mutable {
        closeBatches();
        m_handler = std::move(handler);
        m_endReported = false;
        startWebSocket();
        m_isFinishedCalcualtingTemporaryData = false;
    });
    return true;
}

void PushService::startWithFrameSource(PushRecordHandler handler)
{
    stopWebSocket();
    closeBatches();
    m_handler = std::move(handler);
    m_endReported = false;
    m_isFinishedCalcualtingTemporaryData = false;
}

void PushService::runOnGeneralReceiveQueue(std::function<void()> task)
{
    m_operationQueue->addOperation(std::move(task));
    m_operationQueue->waitUntilAllOperationsAreFinished();
}

void PushService::startWebSocket()
{
    stopWebSocket();
    auto *socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, nullptr);
    socket->setSslConfiguration(ConnectionUtils::sslConfigurationTrusting(m_trustedCertificatePem));
    connect(socket, &QWebSocket::connected, this, &PushService::webSocketDidOpen);
    connect(socket, &QWebSocket::textMessageReceived, this, &PushService::webSocketDidReceiveMessage);
    connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            [this, socket](QAbstractSocket::SocketError) { webSocketDidFail(socket->errorString()); });
    connect(socket, &QWebSocket::sslErrors, this, [](const QList<QSslError> &errors) {
        // Reported only; the handshake fails on its own.
        for (const QSslError &e : errors)
            platform::writeToSystemConsole(QStringLiteral("Websocket certificate error: ") + e.errorString());
    });
    connect(socket, &QWebSocket::disconnected, this, &PushService::webSocketDidClose);
    connect(socket, &QWebSocket::pong, this, [this](quint64, const QByteArray &) { webSocketDidReceivePong(); });
    m_socket = socket;
    socket->open(m_webSocketUrl);
}

void PushService::stopWebSocket()
{
    // What the stream held back and its cut line go with it: a later stream
    // (the next login's) must not replay them over its fresh data.
    m_tmpArrayData.clear();
    m_splitter.clear();
    handOnHeld();
    QWebSocket *socket = m_socket;
    if (!socket)
        return;
    m_socket = nullptr;
    socket->disconnect(this);
    if (socket->state() == QAbstractSocket::ConnectedState) {
        // Let the closing handshake finish, but not for ever.
        connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(5000, socket, &QObject::deleteLater);
        socket->close();
    } else {
        socket->abort();
        socket->deleteLater();
    }
}

void PushService::stopService()
{
    stopCheckDisconnected();
    platform::runOnMainAndWait([this] { stopWebSocket(); });
}

void PushService::finishReceiving()
{
    // The general queue first: dropping its replay barrier's key lets a live
    // execution waiting behind it go.
    m_operationQueue->cancelAllOperations();
    m_operationOrdQueue->cancelAllOperations();
    dropBatches();
    m_operationQueue->waitUntilAllOperationsAreFinished();
    m_operationOrdQueue->waitUntilAllOperationsAreFinished();
}

void PushService::webSocketDidOpen()
{
    platform::writeToSystemConsole(QStringLiteral("Websocket Connected"));
    if (!m_socket)
        return;
    m_socket->sendTextMessage(
        pushAuthRequestLine(pushAuthKey().value_or(QString()), pushSessionId().value_or(QString())));
}

void PushService::webSocketDidReceiveMessage(const QString &frame)
{
    resultRequestData(frame);
    replayHeldBack();
}

void PushService::webSocketDidFail(const QString &error)
{
    platform::writeToSystemConsole(platform::format(QStringLiteral(":( Websocket Failed With Error %@"), error));
    connectionLost();
}

void PushService::webSocketDidClose()
{
    platform::writeToSystemConsole(QStringLiteral("WebSocket closed"));
    connectionLost();
}

void PushService::webSocketDidReceivePong()
{
    platform::writeToSystemConsole(QStringLiteral("WebSocket received pong"));
}

void PushService::connectionLost()
{
    // Only events of the current stream reach here: stopping detaches it
    // first. Rates would otherwise stand still on the screens as if live.
    if (m_endReported.exchange(true))
        return;
    stopCheckDisconnected();
    showHeartBeatTimeoutWarningBox();
}

void PushService::resultRequestData(const QString &frame)
{
    // A frame that is one "MKT" line of the usual form, alone or with the
    // line break the service ends its lines with, and no carry waiting, is
    // that whole line as the splitter would cut it (its braces balance and
    // it holds no line break; the texts the scan takes hold none, so a break
    // could only stand between the parts): read at once.
    if (!m_splitter.hasCarry() && !m_splitter.isSkippingRefusedLine()
        && frame.size() <= PushLineSplitter::MaxLineLength) {
        if (const std::optional<QStringView> r =
                RatePushData::scanMarketLine(PushLineSplitter::withoutTrailingBreaks(frame), true)) {
            writeLog(kPushResponse, frame, false);
            // (Its "r" gives one rate at least.)
            m_pacer.recordsComing();
            m_holdRates = m_pacer.mayHoldRates();
            handOnRates(*r);
            return;
        }
    }
    resultRequestLines(frame);
}

void PushService::resultRequestLines(const QString &frame)
{
    // Most frames carry one line.
    QVarLengthArray<PushLine, 2> lines;
    bool important = false;
    const QStringList texts = m_splitter.split(frame);
    for (const QString &text : texts) {
        PushLine line = readPushLine(text);
        if (!line.object)
            continue; // not JSON: dropped
        if (line.kind == PushKind::Order || line.kind == PushKind::Error)
            important = true;
        lines.append(std::move(line));
    }
    const QList<qsizetype> refused = m_splitter.takeRefusedLengths();
    for (const qsizetype length : refused)
        writeLog(QStringLiteral("Push refused: "),
                 QStringLiteral("a line of %1 characters (more than %2); the lines after it are read")
                     .arg(length)
                     .arg(PushLineSplitter::MaxLineLength),
                 true);
    // (Of a frame with a refused line, only the lines read.)
    if (!lines.isEmpty())
        writeLog(kPushResponse, refused.isEmpty() ? frame : texts.join(u'\n'), important);

    if (std::any_of(lines.cbegin(), lines.cend(), [](const PushLine &line) { return !line.records.isEmpty(); }))
        m_pacer.recordsComing();
    m_holdRates = m_pacer.mayHoldRates();
    for (PushLine &line : lines) {
        // Rates held go ahead of any other line.
        if (line.records.isEmpty())
            handOnHeld();
        if (line.kind == PushKind::AuthResponse) {
            quint64 generation;
            {
                std::lock_guard l(m_checkMutex);
                generation = m_checkGeneration;
            }
            m_timerQueue->addOperation([this, generation] { startCheckDisconnected(generation); });
        } else if (line.kind == PushKind::Beacon) {
            processingBeacon();
        } else if (line.kind == PushKind::Error) {
            // The service closes the stream after it; that close is no second end.
            m_endReported = true;
            showPushErrorBox(pushErrorMessage(line.json).value_or(QString()));
        } else if (!line.records.isEmpty()) {
            for (PushRecord &record : line.records) {
                const bool ord = isExecution(record);
                calculatingAndThroughPushData(std::move(record), ord);
            }
        }
    }
}

void PushService::calculatingAndThroughPushData(PushRecord &&record, bool isOrdType)
{
    if (!(appDelegate()->isFinishPullAtInitial() && m_isFinishedCalcualtingTemporaryData)) {
        m_tmpArrayData.append(std::move(record));
        return;
    }
    if (!m_handler)
        return;
    handOn(isOrdType ? Executions : General, std::move(record), false);
}

// The records for one receive queue gathered: the first record after the
// queue took the last ones opens a batch and queues one operation, which
// hands the handler every record of the batch, one at a time and in order.
// Later records join the open batch until that operation takes it; any
// other operation queued behind them closes it first (closeBatches). While
// the screens' rate tick runs, the general queue's batch of live rates is
// held: opened and filled but not queued until a record that may not wait,
// a frame close to the tick, or the tick itself hands it on.
struct PushService::RecordBatch
{
    PushRecordHandler handler;
    bool replay = false;
    bool queued = false;
    bool handled = false;
    // A batch carries records, or the "r" texts of usual "MKT" lines, whose
    // rates the queue makes itself: their characters then stay with the
    // thread that made them until the queue reads them, and the records,
    // their texts and their counts are made and let go on the queue's own
    // thread.
    bool market = false;
    Room room;
    // The keys of rate ticks waiting for the batch, dropped once it has
    // been handled (or with it, when it is dropped unhandled).
    std::vector<std::shared_ptr<void>> whenHandled;

    // The records, or the rates, it holds: a market text has one rate, and
    // one more after each ";" (counted when asked).
    qsizetype count() const
    {
        return market
            ? qsizetype(room.textEnds.size() + std::count(room.textChars.cbegin(), room.textChars.cend(), QChar(u';')))
            : qsizetype(room.records.size());
    }
    bool empty() const { return market ? room.textEnds.empty() : room.records.empty(); }
    // Full and large: the next record would move every one it holds.
    size_t fullRoom() const
    {
        const size_t size = market ? room.textEnds.size() : room.records.size();
        const size_t capacity = market ? room.textEnds.capacity() : room.records.capacity();
        return size >= BatchRoom && size == capacity ? capacity : 0;
    }
};

void PushService::Room::clear()
{
    records.clear();
    textChars.truncate(0); // (clear() would let its room go)
    textEnds.clear();
}

size_t PushService::Room::capacity() const
{
    return std::max(records.capacity(), textEnds.capacity());
}

template <class Fill>
void PushService::handOnFilled(Lane lane, bool replay, bool hold, bool market, Fill &&fill)
{
    // At most a held batch that goes now, then a new one.
    std::shared_ptr<RecordBatch> toQueue[2];
    {
        std::lock_guard l(m_batchMutex);
        std::shared_ptr<RecordBatch> &open = m_openBatch[lane];
        const auto markQueued = [this, lane](const std::shared_ptr<RecordBatch> &batch) {
            batch->queued = true;
            m_lastQueued[lane] = batch;
        };
        // A queued batch whose room is full and large goes as it is, and the
        // records go on in a new one, as when the queue has just taken it: a
        // burst grows no room by moving every record it holds.
        const size_t fullRoom = open && open->queued ? open->fullRoom() : 0;
        const bool joins = open && open->replay == replay && open->market == market && !fullRoom;
        if (!joins) {
            if (open && !open->queued) {
                markQueued(open);
                toQueue[0] = open;
            }
            const qsizetype fullChars = fullRoom ? open->room.textChars.capacity() : 0;
            open = std::make_shared<RecordBatch>();
            open->handler = m_handler;
            open->replay = replay;
            open->market = market;
            if (!m_spareRooms.empty()) {
                open->room = std::move(m_spareRooms.back());
                m_spareRooms.pop_back();
            }
            if (fullRoom) {
                if (market) {
                    open->room.textEnds.reserve(fullRoom);
                    open->room.textChars.reserve(fullChars);
                } else {
                    open->room.records.reserve(fullRoom);
                }
            }
        }
        // (One call: it is made in place here.)
        fill(open->room);
        if (joins) {
            if (open->queued || hold)
                return;
            // Held rates, and a record that may not wait behind them.
            markQueued(open);
            toQueue[0] = open;
        } else if (!hold) {
            markQueued(open);
            toQueue[1] = open;
        }
    }
    for (std::shared_ptr<RecordBatch> &batch : toQueue)
        if (batch)
            queueBatch(lane, std::move(batch));
}

void PushService::handOn(Lane lane, PushRecord &&record, bool replay)
{
    // An execution finds the rates before it on their way, as it would
    // without the hold.
    if (lane == Executions)
        handOnHeld();
    const bool hold = lane == General && !replay && m_holdRates && std::holds_alternative<RatePushData>(record);
    handOnFilled(lane, replay, hold, false, [&record](Room &room) { room.records.push_back(std::move(record)); });
}

void PushService::handOnRates(QStringView r)
{
    // Read once for all the line's rates: the rates of one frame go the
    // same way.
    if (!(m_isFinishedCalcualtingTemporaryData && appDelegate()->isFinishPullAtInitial())) {
        RatePushData::appendFromText(r.toString(), m_tmpArrayData);
        return;
    }
    if (!m_handler)
        return;
    handOnFilled(General, false, m_holdRates, true, [r](Room &room) {
        // The text and the zero of its last field, written in place (the
        // room has the space mostly: QString's append is a call, and costs
        // more than the copy).
        QString::DataPointer &chars = room.textChars.data_ptr();
        if (chars.needsDetach() || chars.freeSpaceAtEnd() < r.size() + 1)
            room.textChars.reserve(std::max(chars.size + r.size() + 1, 2 * room.textChars.capacity()));
        char16_t *const to = chars.data() + chars.size;
        std::copy_n(r.utf16(), r.size(), to);
        to[r.size()] = u'\0';
        chars.size += r.size() + 1;
        to[r.size() + 1] = u'\0'; // (the string's own zero)
        room.textEnds.push_back(quint32(chars.size - 1));
    });
}

void PushService::queueBatch(Lane lane, std::shared_ptr<RecordBatch> batch)
{
    platform::OperationQueue &queue = lane == Executions ? *m_operationOrdQueue : *m_operationQueue;
    queue.addOperation([this, lane, batch = std::move(batch)] {
        Room room;
        {
            std::lock_guard l(m_batchMutex);
            if (m_openBatch[lane] == batch)
                m_openBatch[lane].reset();
            std::swap(room, batch->room);
        }
        if (batch->market) {
            // The rates of each text, made here and handed on in order. The
            // fields of a few texts share one block, copied from the room
            // here, where the rates' blocks go: a rate row keeps its texts'
            // block while it stands, so a block holds only a few rates'
            // characters, and the room goes back whole for the next batches.
            // The rates are read into one record, read again from rate to
            // rate (the fields the handler gives back mostly share the block
            // already).
            constexpr size_t TextsABlock = 16;
            PushRecord rate;
            const QChar *const chars = room.textChars.constData();
            quint32 from = 0;
            for (size_t first = 0; first < room.textEnds.size(); first += TextsABlock) {
                const size_t last = std::min(room.textEnds.size(), first + TextsABlock);
                const quint32 blockFrom = from;
                // (With the last text's zero.)
                QString block(chars + blockFrom, qsizetype(room.textEnds[last - 1] + 1 - blockFrom));
                for (size_t k = first; k < last; ++k) {
                    const quint32 end = room.textEnds[k];
                    RatePushData::handOnFromBlock(block, qsizetype(from - blockFrom), qsizetype(end - from), rate,
                                                  batch->handler, batch->replay);
                    from = end + 1; // past the text's zero
                }
            }
        } else {
            for (PushRecord &each : room.records)
                batch->handler(std::move(each), batch->replay);
        }
        // The rows go on to the screens' queues before a tick waiting for
        // them is told.
        if (lane == General)
            platform::OperationQueue::handOnHeldOperations();
        // The room goes back for the next batches (the larger rooms, up to a
        // bound, so one long replay keeps no large room for good).
        constexpr size_t KeptRoom = 4096;
        room.clear();
        std::vector<std::shared_ptr<void>> told;
        {
            std::lock_guard l(m_batchMutex);
            batch->handled = true;
            told.swap(batch->whenHandled);
            if (room.capacity() > 0 && room.capacity() <= KeptRoom) {
                if (m_spareRooms.size() < SpareRooms) {
                    m_spareRooms.push_back(std::move(room));
                } else {
                    auto smallest =
                        std::min_element(m_spareRooms.begin(), m_spareRooms.end(),
                                         [](const auto &a, const auto &b) { return a.capacity() < b.capacity(); });
                    if (smallest->capacity() < room.capacity())
                        std::swap(*smallest, room);
                }
            }
        }
        // (told, dropped here, outside the lock)
    });
}

void PushService::handOnHeld()
{
    std::shared_ptr<RecordBatch> held;
    {
        std::lock_guard l(m_batchMutex);
        std::shared_ptr<RecordBatch> &open = m_openBatch[General];
        if (!open || open->queued)
            return;
        open->queued = true;
        m_lastQueued[General] = open;
        held = open;
    }
    queueBatch(General, std::move(held));
}

bool PushService::handOnHeldForTick(std::shared_ptr<void> &key, const std::function<void()> &whenHandled)
{
    handOnHeld();
    if (!whenHandled)
        return false;
    std::lock_guard l(m_batchMutex);
    const std::shared_ptr<RecordBatch> last = m_lastQueued[General].lock();
    if (!last || last->handled)
        return false;
    if (!key)
        key = std::shared_ptr<void>(nullptr, [whenHandled](void *) { whenHandled(); });
    last->whenHandled.push_back(key);
    return true;
}

bool PushService::hasRatesInHand() const
{
    std::lock_guard l(m_batchMutex);
    const std::shared_ptr<RecordBatch> &open = m_openBatch[General];
    if (open && !open->queued && !open->empty())
        return true;
    const std::shared_ptr<RecordBatch> last = m_lastQueued[General].lock();
    return last && !last->handled;
}

int PushService::heldRateCount() const
{
    std::lock_guard l(m_batchMutex);
    const std::shared_ptr<RecordBatch> &open = m_openBatch[General];
    return open && !open->queued ? int(open->count()) : 0;
}

void PushService::closeBatches()
{
    handOnHeld();
    std::lock_guard l(m_batchMutex);
    for (std::shared_ptr<RecordBatch> &open : m_openBatch)
        open.reset();
}

void PushService::dropBatches()
{
    std::shared_ptr<RecordBatch> dropped[LaneCount];
    std::lock_guard l(m_batchMutex);
    for (int lane = 0; lane < LaneCount; ++lane)
        dropped[lane].swap(m_openBatch[lane]);
    // (what they hold goes when the lock has been given back: declared first)
}

void PushService::replayHeldBack()
{
    // (The flag first: once the replay is done, the delegate is not asked.)
    if (m_isFinishedCalcualtingTemporaryData || !appDelegate()->isFinishPullAtInitial())
        return;
    // Everything held back goes, in arrival order, to the general queue.
    while (!m_tmpArrayData.isEmpty()) {
        PushRecord record = m_tmpArrayData.takeFirst();
        if (!m_handler)
            continue;
        handOn(General, std::move(record), true);
    }
    m_isFinishedCalcualtingTemporaryData = true;
    closeBatches();

    // Live executions have a queue of their own; the first of them must not
    // run before the replay above has been handled, or a settlement could
    // overtake its own opening. The execution queue waits at a barrier that
    // the general queue opens behind the replay. The key opens it when the
    // operation holding it is gone, run or dropped unrun by a cancel, so the
    // execution queue never waits for an operation that will not come.
    auto barrier = std::make_shared<ReplayBarrier>();
    std::shared_ptr<void> key(nullptr, [barrier](void *) { barrier->open(); });
    m_operationQueue->addOperation([key] { (void)key; });
    m_operationOrdQueue->addOperation([barrier] { barrier->wait(); });
}

// ---------------------------------------------------------------------------
// Beacon

void PushService::processingBeacon()
{
    m_countHBT = 0;
}

void PushService::setBeaconTimings(const BeaconTimings &timings)
{
    std::lock_guard l(m_checkMutex);
    m_timings = timings;
}

void PushService::holdBeaconChecksForTesting(bool hold)
{
    {
        std::lock_guard l(m_checkMutex);
        m_checksHeld = hold;
    }
    m_checkWake.notify_all();
}

void PushService::runBeaconChecksForTesting(int count)
{
    {
        std::lock_guard l(m_checkMutex);
        m_checksAsked += std::max(0, count);
    }
    m_checkWake.notify_all();
}

bool PushService::isCheckingBeacon() const
{
    std::lock_guard l(m_checkMutex);
    return m_checkRunning;
}

void PushService::startCheckDisconnected(quint64 generation)
{
    using Clock = std::chrono::steady_clock;
    std::unique_lock lock(m_checkMutex);
    if (generation != m_checkGeneration)
        return; // stopped after this check was asked for
    m_checkRunning = true;
    m_countHBT = 0;
    const std::chrono::milliseconds checkEvery(std::max(1, m_timings.checkIntervalMs));
    const std::chrono::milliseconds sendEvery(std::max(1, m_timings.sendIntervalMs));
    const auto stopped = [this, generation] { return generation != m_checkGeneration; };
    auto nextCheck = Clock::now() + checkEvery;
    auto nextSend = Clock::now() + sendEvery;
    while (!stopped()) {
        m_checkWake.wait_until(lock, m_checksHeld ? nextSend : std::min(nextCheck, nextSend),
                               [&] { return stopped() || m_checksAsked > 0; });
        if (stopped())
            break;
        const auto now = Clock::now();
        bool timedOut = false;
        if (m_checksAsked > 0) {
            for (; m_checksAsked > 0 && !timedOut; --m_checksAsked)
                timedOut = checkBeacon();
            m_checksAsked = 0;
        } else if (!m_checksHeld && now >= nextCheck) {
            nextCheck += checkEvery;
            timedOut = checkBeacon();
        }
        if (!timedOut && now >= nextSend) {
            nextSend += sendEvery;
            timedOut = sendBCN();
        }
        if (timedOut) {
            lock.unlock();
            beaconTimedOut();
            lock.lock();
            break;
        }
    }
    m_checkRunning = false;
}

// Called with the check lock held.
bool PushService::checkBeacon()
{
    if (m_countHBT.load() >= m_timings.missedChecksLimit)
        return true;
    ++m_countHBT;
    return false;
}

// Called with the check lock held. The count is judged here as at a check,
// so checks held for a test hold this judgement too: the beacon still goes.
bool PushService::sendBCN()
{
    if (!m_checksHeld && m_countHBT.load() >= m_timings.missedChecksLimit)
        return true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState)
                m_socket->sendTextMessage(pushBeaconLine());
        },
        Qt::QueuedConnection);
    return false;
}

void PushService::beaconTimedOut()
{
    stopCheckDisconnected();
    // The stream is dead: closed here, also when the session-ending box
    // cannot be shown yet (before the main window), which would otherwise
    // leave it open and holding records back.
    platform::runOnMainAndWait([this] { stopWebSocket(); });
    if (m_endReported.exchange(true))
        return;
    showHeartBeatTimeoutWarningBox();
}

void PushService::stopCheckDisconnected()
{
    {
        std::lock_guard l(m_checkMutex);
        ++m_checkGeneration;
        // Stopped from now on, for whoever asks: the running check only has
        // to wake up and leave, and does nothing more.
        m_checkRunning = false;
    }
    m_checkWake.notify_all();
    if (m_timerQueue)
        m_timerQueue->cancelAllOperations();
    m_countHBT = 0;
}

// ---------------------------------------------------------------------------
// Boxes that end the session

void PushService::showPushErrorBox(const QString &message)
{
    platform::runOnMainAndWait([message] { appDelegate()->showPushErrorBox(message); });
}

void PushService::showHeartBeatTimeoutWarningBox()
{
    platform::runOnMainAndWait([] { appDelegate()->showHeartBeatTimeoutWarningBox(); });
}

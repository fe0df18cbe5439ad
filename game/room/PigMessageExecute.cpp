// ExecutePigMessage: each record's NetToHost on a private copy, then its handling operation.
#include "PigMessageExecute.h"

#include "PigHandFlow.h"
#include "PigHandMessages.h"
#include "PigRecoverMessages.h"

namespace {

// Reads the record; false (nothing handled) for a short body.
template <class Record, class Handle>
EPigMessageOutcome Run(const uint8_t* body, size_t size, Handle handle) {
    // A fresh record for each message, so no field survives from an earlier one. It lives only
    // until Run returns, so a handler that needs the data later has to copy it.
    Record record;
    // A null body is reported as kShortBody too, and the handler runs only after the record was
    // read completely.
    if (body == nullptr || !record.NetToHost(body, size)) return EPigMessageOutcome::kShortBody;
    handle(record);
    return EPigMessageOutcome::kHandled;
}

}  // namespace

// The id alone selects the record type, and Run then ties reading and handling together. A new
// message needs a case here, a record with NetToHost and an operation of the flow to receive it.
EPigMessageOutcome ExecutePigMessage(CPigHandFlow& flow, uint16_t id, const uint8_t* body,
                                     size_t size) {
    switch (id) {
        case 601:
            return Run<CHandStartMessage>(body, size, [&](const CHandStartMessage& m) {
                flow.OnHandStart(m.m_nHandNo, m.m_nOk);
            });
        case 602:
            return Run<CSeatCommandMessage>(body, size, [&](const CSeatCommandMessage& m) {
                flow.OnSeatCommand(m.m_nSeat, m.m_nCommand);
            });
        case 606:
            return Run<CDealMessage>(body, size, [&](const CDealMessage& m) {
                // The size passed is the capacity of the code field, not the number of cards; the
                // count travels separately and was already bounded to that capacity by NetToHost.
                flow.OnDeal(m.m_nCount, m.m_codes, sizeof m.m_codes);
            });
        case 611:
            return Run<CExposeMessage>(body, size,
                                       [&](const CExposeMessage& m) { flow.OnExpose(m); });
        case 621:
            return Run<CStartPlayMessage>(
                body, size, [&](const CStartPlayMessage& m) { flow.OnStartPlay(m.m_nSeat); });
        case 622:
            return Run<CPlayCardsMessage>(body, size, [&](const CPlayCardsMessage& m) {
                // The flow takes both seat results before the count, unlike the field order of the
                // record. All four are shorts, so a swapped pair would compile without complaint.
                flow.OnCardsPlayed(m.m_nSeat, m.m_nMaxSeat, m.m_nNextSeat, m.m_nCount, m.m_codes,
                                   sizeof m.m_codes);
            });
        case 623:
            return Run<CScoreCardsMessage>(
                body, size, [&](const CScoreCardsMessage& m) { flow.OnScoreCards(m); });
        case 637:
            return Run<CHandScoreMessage>(body, size,
                                          [&](const CHandScoreMessage& m) { flow.OnHandScore(m); });
        case 641:
            return Run<CRecoverTableMessage>(
                body, size, [&](const CRecoverTableMessage& m) { flow.OnRecoverTable(m); });
        case 643:
            return Run<CRecoverHandMessage>(
                body, size, [&](const CRecoverHandMessage& m) { flow.OnRecoverHand(m); });
        case 647:
            return Run<CRecoverPlayMessage>(
                body, size, [&](const CRecoverPlayMessage& m) { flow.OnRecoverPlay(m); });
        // Decided before the body is looked at, so an unknown id gives this outcome even with a
        // null or short body.
        default:
            return EPigMessageOutcome::kNotPigMessage;
    }
}

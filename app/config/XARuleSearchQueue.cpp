/*
 * Runs rule searches on a worker pool and passes each result to the GUI thread, where only the
 * newest search's rows reach the caller. A shared slot holding a pointer to the queue lets late
 * results find out that the queue is gone.
 */
#include "app/config/XARuleSearchQueue.h"

#include "app/config/XARuleSearchRows.h"
#include "app/shell/XADispatch.h"

XARuleSearchQueue::XARuleSearchQueue()
    : search_(XARulesForSearchText), self_(std::make_shared<XARuleSearchQueue *>(this)) {}

XARuleSearchQueue::~XARuleSearchQueue() {
    *self_ = nullptr;
    pool_.clear();
    pool_.waitForDone();
}

void XARuleSearchQueue::search(XARuleList rules, std::string text, QObject *receiver, Apply apply) {
    const std::uint64_t generation = ++generation_;
    pool_.clear(); // searches that have not started yet are not needed any more
    std::weak_ptr<XARuleSearchQueue *> weakSelf = self_;
    QPointer<QObject> weakReceiver(receiver);
    XADispatchToPool(pool_, [search = search_, rules = std::move(rules), text = std::move(text), generation, weakSelf,
                             weakReceiver, apply = std::move(apply)]() mutable {
        XARuleList rows = search(rules, text);
        XADispatchToMain([rows = std::move(rows), generation, weakSelf, weakReceiver, apply = std::move(apply)] {
            const std::shared_ptr<XARuleSearchQueue *> self = weakSelf.lock();
            // A newer search has raised generation_, so an older result that finishes late is
            // dropped and never replaces newer rows. Results are also dropped once the receiver is
            // destroyed.
            if (!self || !*self || !weakReceiver || (*self)->generation_ != generation) {
                return;
            }
            apply(rows);
        });
    });
}

#pragma once

// A one-line label of plain text that gives up width before anything beside it does: narrower than its text, it
// shows the text cut with an ellipsis, and the whole text in a tool tip. text() stays the whole text.

#include <QLabel>

class XAElidingLabel : public QLabel {
public:
    explicit XAElidingLabel(QWidget *parent = nullptr);
    QSize minimumSizeHint() const override;
    // Whether the text is cut at the label's present width.
    bool isElided() const;

private:
    QString shownText() const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

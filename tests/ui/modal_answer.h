#pragma once
// Answers the next modal windows (message box, input box, file dialog) that a window under test
// opens, one answer per window in turn: a timer watches for each while the dialog's own event
// loop runs, records what it asked, and hands it to its answer. Destroying the object stops the
// watch, so an answer never leaks into a later test.
#include <QApplication>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace ostrilo::test {

class ModalAnswer {
public:
    using Answer = std::function<void(QWidget*)>;
    explicit ModalAnswer(Answer answer, int timeoutMs = 10000) : ModalAnswer(QList<Answer>{std::move(answer)}, timeoutMs) {}
    explicit ModalAnswer(QList<Answer> answers, int timeoutMs = 10000)
        : m_answers(std::move(answers)), m_deadline(timeoutMs)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(5);
    }
    ModalAnswer(const ModalAnswer&) = delete;
    ModalAnswer& operator=(const ModalAnswer&) = delete;

    // Whether every answer was given; how many windows were answered.
    bool answered() const { return m_count == m_answers.size(); }
    qsizetype count() const { return m_count; }
    // What the i-th window asked (a box's text or an input box's prompt) and its caption.
    QString text(qsizetype i = 0) const { return m_texts.value(i); }
    QString title(qsizetype i = 0) const { return m_titles.value(i); }

    // Common answers.
    static Answer press(QMessageBox::StandardButton button)
    {
        return [button](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->button(button))
                box->button(button)->click();
            else
                w->close();
        };
    }
    static Answer type(const QString& value)
    {
        return [value](QWidget* w) {
            if (auto* input = qobject_cast<QInputDialog*>(w)) {
                input->setTextValue(value);
                input->accept();
            } else {
                w->close();
            }
        };
    }
    static Answer choose(const QString& path)
    {
        return [path](QWidget* w) {
            if (auto* dialog = qobject_cast<QFileDialog*>(w)) {
                // Typed as the user would: selectFile() leaves a focused name field unchanged.
                if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                    name->setText(path);
                else
                    dialog->selectFile(path);
                static_cast<QDialog*>(dialog)->accept();  // QFileDialog hides its accept()
            } else {
                w->close();
            }
        };
    }
    static Answer cancel()
    {
        return [](QWidget* w) {
            if (auto* dialog = qobject_cast<QDialog*>(w))
                dialog->reject();
            else
                w->close();
        };
    }

private:
    void poll()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || (w == m_last && w->isVisible())) {
            if (m_deadline.hasExpired())
                m_timer.stop();
            return;
        }
        m_last = w;
        m_titles << w->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(w))
            m_texts << box->text();
        else if (auto* input = qobject_cast<QInputDialog*>(w))
            m_texts << input->labelText();
        else
            m_texts << QString();
        if (++m_count == m_answers.size())
            m_timer.stop();
        // Answered from a fresh call, so that a window the answer opens in turn is seen: a timer
        // does not fire again while its own slot runs.
        QMetaObject::invokeMethod(
            &m_timer, [answer = m_answers[m_count - 1], w = QPointer<QWidget>(w)] { if (w) answer(w); },
            Qt::QueuedConnection);
    }

    QList<Answer> m_answers;
    QDeadlineTimer m_deadline;
    QTimer m_timer;
    QPointer<QWidget> m_last;
    qsizetype m_count = 0;
    QStringList m_texts;
    QStringList m_titles;
};

} // namespace ostrilo::test

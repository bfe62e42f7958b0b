// The data source window's part of a saved job: its code list and its generator script.
#include "ui/data_form.h"

#include "datasource/code_list_model.h"
#include "datasource/gen_script.h"
#include "job/job_file.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QLineEdit>
#include <QTextDocument>
#include <QPlainTextEdit>

namespace ostrilo {

void DataSourceWindow::readJobCodes(JobSettings& job) const
{
    job.codes = codes();
    const QString script = GenMemo->toPlainText();
    if (!script.trimmed().isEmpty()) {
        job.script = script.split(QLatin1Char('\n'));
        job.number = NumberEdit->text().trimmed();
    }
}

void DataSourceWindow::writeJobCodes(const JobSettings& job)
{
    if (job.codes) {
        m_model->setCodes(*job.codes);
        m_listChanged = false;  // the job file holds them
        refreshListState();
    }
    if (job.script) {
        GenMemo->setPlainText(job.script->join(QLatin1Char('\n')));
        NumberEdit->setText(job.number);
        GenMemo->document()->setModified(false);
        if (!job.folder.isEmpty()) {
            // The script's txt and csv files are taken from the job's folder, as headless runs
            // take them; files outside it are named before the first run.
            m_genOptions.baseDir = job.folder;
            const QStringList outside = filesOutsideFolder(*job.script, job.folder);
            if (!outside.isEmpty())
                QMessageBox::information(this, QStringLiteral("Ostrilo"),
                                         tr("The script of this job reads files outside the job's folder (%1):\n\n%2")
                                             .arg(QDir::toNativeSeparators(job.folder), outside.join(QLatin1Char('\n'))));
        }
    }
}

QStringList filesOutsideFolder(const QStringList& script, const QString& folder)
{
    QStringList outside;
    const QString root = QDir(folder).canonicalPath();
    for (const ScriptCommand& com : parseScript(script, folder).records) {
        if (com.Kind != CommandKind::Txt && com.Kind != CommandKind::Csv)
            continue;
        const QFileInfo file(QDir(folder), com.Str1);
        const QString path = file.canonicalFilePath().isEmpty() ? file.absoluteFilePath() : file.canonicalFilePath();
        if (root.isEmpty() || !path.startsWith(root + QLatin1Char('/')))
            outside << QDir::toNativeSeparators(path);
    }
    outside.removeDuplicates();
    return outside;
}

void DataSourceWindow::markSavedInJob()
{
    m_listChanged = false;
    GenMemo->document()->setModified(false);
}

} // namespace ostrilo

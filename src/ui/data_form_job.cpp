// The data source window's part of a saved job: its code list and its generator script.
#include "ui/data_form.h"

#include "datasource/code_list_model.h"
#include "job/job_file.h"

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
        RefreshListState();
    }
    if (job.script) {
        GenMemo->setPlainText(job.script->join(QLatin1Char('\n')));
        NumberEdit->setText(job.number);
        GenMemo->document()->setModified(false);
    }
}

} // namespace ostrilo

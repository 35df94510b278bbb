#pragma once

#include <QAbstractItemModelTester>
#include <QStringList>
#include <QtGlobal>

// Collects what QAbstractItemModelTester reports (as warnings of its logging category) while
// it lives; every other message goes on as before.
class ModelTesterLog {
public:
    ModelTesterLog()
    {
        Messages().clear();
        Previous() = qInstallMessageHandler(&Handle);
    }
    ~ModelTesterLog() { qInstallMessageHandler(Previous()); }
    ModelTesterLog(const ModelTesterLog&) = delete;
    ModelTesterLog& operator=(const ModelTesterLog&) = delete;

    static QStringList& Messages()
    {
        static QStringList messages;
        return messages;
    }

private:
    static QtMessageHandler& Previous()
    {
        static QtMessageHandler previous = nullptr;
        return previous;
    }
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (context.category && qstrcmp(context.category, "qt.modeltest") == 0)
            Messages() << text;
        else if (Previous())
            Previous()(type, context, text);
    }
};

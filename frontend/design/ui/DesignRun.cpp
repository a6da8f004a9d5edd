#include "frontend/design/ui/DesignRun.h"

#include <QMetaObject>

#include "frontend/design/DesignOfFile.h"

namespace torven::ui {

DesignRun::DesignRun(DesignRunInput input, QObject* parent) : QObject(parent) {
    thread_ = std::thread([this, input = std::move(input)] {
        design::DesignRunSettings settings;
        settings.workers = input.workers;
        settings.engineDirectory = input.engineDirectory;
        settings.stop = &stop_;
        settings.progress = [this](std::size_t done, std::size_t total) {
            QMetaObject::invokeMethod(
                this, [this, done, total] { emit progressed(static_cast<int>(done), static_cast<int>(total)); },
                Qt::QueuedConnection);
        };
        std::unique_ptr<design::DesignResult> result;
        std::string error;
        try {
            result = std::make_unique<design::DesignResult>(
                design::DesignFile(input.dataFile, input.tablesDirectory, input.criteria, settings));
        } catch (const std::exception& e) {
            error = e.what();
        }
        // Handed over on the user-interface thread, which reads them only
        // after this signal.
        QMetaObject::invokeMethod(
            this,
            [this, result = std::shared_ptr<design::DesignResult>(std::move(result)), error] {
                if (result) result_ = std::make_unique<design::DesignResult>(std::move(*result));
                error_ = error;
                emit finished();
            },
            Qt::QueuedConnection);
    });
}

DesignRun::~DesignRun() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
}

}  // namespace torven::ui

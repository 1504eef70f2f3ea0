#include "platform/ini_settings_store.h"

#include <QSettings>
#include <QStringList>

namespace tavin::platform {

namespace {

QString path(std::string_view section, std::string_view key)
{
    return QString::fromUtf8(section.data(), qsizetype(section.size())) + u'/'
        + QString::fromUtf8(key.data(), qsizetype(key.size()));
}

QString userStorePath()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, "nivat", "nivat").fileName();
}

}

IniSettingsStore::IniSettingsStore() : IniSettingsStore(userStorePath()) {}

IniSettingsStore::IniSettingsStore(const QString& filePath)
    : filePath_(filePath), settings_(std::make_unique<QSettings>(filePath, QSettings::IniFormat))
{
}

IniSettingsStore::~IniSettingsStore() = default;

QString IniSettingsStore::fileName() const
{
    return filePath_;
}

std::string IniSettingsStore::read(std::string_view section, std::string_view key) const
{
    const QVariant value = settings_->value(path(section, key));
    // What QSettings writes always reads back as a string; a hand-edited
    // line with bare commas comes back as a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(u',').toStdString();
    return value.toString().toStdString();
}

void IniSettingsStore::write(std::string_view section, std::string_view key, std::string_view value)
{
    settings_->setValue(path(section, key), QString::fromUtf8(value.data(), qsizetype(value.size())));
}

bool IniSettingsStore::sync()
{
    // A QSettings keeps its first error for good, so start afresh after one.
    // Values it could not write wait in Qt's shared cache of the file.
    if (settings_->status() != QSettings::NoError)
        settings_ = std::make_unique<QSettings>(filePath_, QSettings::IniFormat);
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

}

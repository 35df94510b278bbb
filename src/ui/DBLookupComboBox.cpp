/*
 * Shows a list table's names in a combo box and holds the chosen row's key. A TDataLink delivers
 * the table's events; those that can change the list call ListChanged, which rebuilds at once when
 * the box is visible and otherwise marks it stale for showEvent or Text to rebuild. Rebuild fills
 * the items and the parallel m_keys from an items source or from each row's key and list fields,
 * then ShowKey selects the item whose key equals m_keyValue, with signals blocked. Only a user's
 * activation or a KeyDown handler changes the key.
 */
#include "ui/DBLookupComboBox.h"

#include <QKeyEvent>
#include <QSignalBlocker>

namespace tallivoranda::ui {

TDBLookupComboBox::TDBLookupComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(false);
    m_link.OnDataEvent = [this](TDataEvent event, TField* field) {
        // A field change counts only for the key or list field; the other listed events always
        // rebuild.
        const bool listChanged = event == TDataEvent::DataSetChange
            || event == TDataEvent::RecordChange || event == TDataEvent::StateChange
            || (event == TDataEvent::FieldChange && field
                && (field->FieldName() == m_listField || field->FieldName() == m_keyField));
        if (listChanged)
            ListChanged();
    };
    m_link.OnResync = [this] { ListChanged(); };
    connect(this, &QComboBox::activated, this, &TDBLookupComboBox::ItemActivated);
}

void TDBLookupComboBox::SetListSource(TDataSource* source)
{
    m_link.SetDataSource(source);
}

void TDBLookupComboBox::SetListDataSet(TMemDataSet* dataSet)
{
    m_link.SetDataSet(dataSet);
}

void TDBLookupComboBox::SetItemsSource(ItemsSource items)
{
    m_items = std::move(items);
    Rebuild();
}

void TDBLookupComboBox::SetKeyField(const std::string& name)
{
    m_keyField = name;
    Rebuild();
}

void TDBLookupComboBox::SetListField(const std::string& name)
{
    m_listField = name;
    Rebuild();
}

void TDBLookupComboBox::SetKeyValue(const TVariant& key)
{
    m_keyValue = key;
    // An items source is asked again for every new key; a stale table list is rebuilt, otherwise
    // only the selection moves.
    if (m_stale || m_items)
        Rebuild(); // shows the key
    else
        ShowKey();
}

int TDBLookupComboBox::KeyAsInteger() const
{
    // Only an int held in the variant counts; null or any other type gives 0.
    if (const int* value = std::get_if<int>(&m_keyValue))
        return *value;
    return 0;
}

QString TDBLookupComboBox::Text() const
{
    // Text is const but may have to rebuild a stale list first, hence the const_cast.
    if (m_stale)
        const_cast<TDBLookupComboBox*>(this)->Rebuild();
    return currentIndex() >= 0 ? currentText() : QString();
}

void TDBLookupComboBox::ListChanged()
{
    // A table filled row by row (opening a schedule) would rebuild a hidden list once per row;
    // a hidden box rebuilds when it is shown or read instead.
    if (isVisible())
        Rebuild();
    else
        m_stale = true;
}

void TDBLookupComboBox::showEvent(QShowEvent* event)
{
    if (m_stale || m_items)
        Rebuild();
    QComboBox::showEvent(event);
}

void TDBLookupComboBox::Rebuild()
{
    m_stale = false;
    // Blocked signals keep clearing and refilling from emitting index changes.
    const QSignalBlocker blocker(this);
    clear();
    m_keys.clear();
    if (m_items) {
        for (const auto& [key, name] : m_items()) {
            addItem(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
            m_keys.emplace_back(key);
        }
        ShowKey();
        return;
    }
    TMemDataSet* dataSet = m_link.DataSet();
    // With no active table or a missing field name the box stays empty and ShowKey is not called;
    // the key value is kept.
    if (!m_link.Active() || m_keyField.empty() || m_listField.empty())
        return;
    TField* key = dataSet->FindField(m_keyField);
    TField* name = dataSet->FindField(m_listField);
    if (!key || !name)
        return;
    const bool inserting = dataSet->State() == TDataSetState::Insert;
    for (int row = 1; row <= dataSet->RowCount(); ++row) {
        // Rows are numbered from 1; inserting at RecNo 3 of 5 rows lists rows 1, 2, 4 and 5, so
        // m_keys stays aligned with the four items.
        if (inserting && row == dataSet->RecNo())
            continue; // not a record of the list until it is posted
        const std::string text = dataSet->DisplayTextAt(row, *name);
        addItem(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        m_keys.push_back(dataSet->ValueAt(row, *key));
    }
    ShowKey();
}

void TDBLookupComboBox::ShowKey()
{
    const QSignalBlocker blocker(this);
    int found = -1;
    if (!VarIsNull(m_keyValue)) {
        for (std::size_t i = 0; i < m_keys.size(); ++i) {
            if (m_keys[i] == m_keyValue) {
                found = static_cast<int>(i);
                break;
            }
        }
    }
    setCurrentIndex(found);
}

void TDBLookupComboBox::ItemActivated(int item)
{
    // An index outside m_keys, such as -1, changes nothing.
    if (item < 0 || item >= static_cast<int>(m_keys.size()))
        return;
    m_keyValue = m_keys[item];
    emit KeyValueChanged();
}

void TDBLookupComboBox::showPopup()
{
    // The list is rebuilt on every drop-down, stale or not.
    Rebuild();
    QComboBox::showPopup();
}

void TDBLookupComboBox::hidePopup()
{
    QComboBox::hidePopup();
    // CloseUp follows the base hide, whether or not an item was chosen.
    emit CloseUp();
}

void TDBLookupComboBox::keyPressEvent(QKeyEvent* event)
{
    const TVariant before = m_keyValue;
    emit KeyDown(event->key(), event->modifiers());
    // A handler that sets a different key takes the keypress; one that sets the same key, or none,
    // leaves the key to the combo.
    if (!(m_keyValue == before)) {
        // The handler decided what the key does.
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void TDBLookupComboBox::keyReleaseEvent(QKeyEvent* event)
{
    // KeyUp comes after the combo has handled the release.
    QComboBox::keyReleaseEvent(event);
    emit KeyUp(event->key(), event->modifiers());
}

} // namespace tallivoranda::ui

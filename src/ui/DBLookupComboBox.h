#pragma once

#include "ui/DataLink.h"

#include <QComboBox>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tallivoranda::ui {

// A drop-down list of the names of a list table (its list field) that holds the chosen record's
// key (its key field) as its key value. A key value that names no record shows an empty box
// and is kept as it is, so that it can be read back unchanged. The list follows the table: it
// is rebuilt when the table's rows change and each time it drops down. The table's cursor is
// never moved. A hidden box puts off the rebuilding until it is shown or read.
//
// A box over a list of the document rather than a table takes its keys and names from an items
// source instead, asked again whenever the box is given a key, shown or dropped down.
class TDBLookupComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit TDBLookupComboBox(QWidget* parent = nullptr);

    void SetListSource(TDataSource* source);
    void SetListDataSet(TMemDataSet* dataSet);
    TMemDataSet* ListDataSet() const { return m_link.DataSet(); }
    using ItemsSource = std::function<std::vector<std::pair<int, std::string>>()>;
    void SetItemsSource(ItemsSource items);
    void SetKeyField(const std::string& name);
    void SetListField(const std::string& name);
    const std::string& KeyField() const { return m_keyField; }
    const std::string& ListField() const { return m_listField; }

    // Null until set or chosen. Setting does not emit KeyValueChanged.
    const TVariant& KeyValue() const { return m_keyValue; }
    void SetKeyValue(const TVariant& key);
    // The key as an integer; 0 for a null key or one that is no integer.
    int KeyAsInteger() const;
    // The name shown: the list field of the record with the key, empty when none has it.
    QString Text() const;

signals:
    // The user chose a record.
    void KeyValueChanged();
    // The list closed (after a choice or without one).
    void CloseUp();
    // Keys pressed and released in the box; a handler of KeyDown may set the key value.
    void KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void KeyUp(int key, Qt::KeyboardModifiers modifiers);

public:
    void showPopup() override;
    void hidePopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void Rebuild();
    void ListChanged();
    void ShowKey();
    void ItemActivated(int item);

    TDataLink m_link;
    std::string m_keyField;
    std::string m_listField;
    TVariant m_keyValue;
    std::vector<TVariant> m_keys;
    ItemsSource m_items;
    // The table changed while the box was hidden: the items are rebuilt before they are used.
    bool m_stale = false;
};

} // namespace tallivoranda::ui

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>customuploader::ConfigEditDialog</name>
    <message>
        <source>Edit %1</source>
        <translation>%1 を編集</translation>
    </message>
    <message>
        <source>Description text</source>
        <translation>定義のテキスト</translation>
    </message>
    <message>
        <source>Secrets (kept outside the file)</source>
        <translation>秘密情報（ファイルの外に保存）</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>%1 を表示</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隠す</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>保存されていません: %1</translation>
    </message>
</context>
<context>
    <name>customuploader::SettingsWindow</name>
    <message>
        <source>Custom uploader</source>
        <translation>カスタムアップローダー</translation>
    </message>
    <message>
        <source>Hosts described by .sxcu files. The active one receives the uploads.
Folder: %1</source>
        <translation>.sxcu ファイルで定義されたホスト。有効なものがアップロードを受け取ります。
フォルダー: %1</translation>
    </message>
    <message>
        <source>Custom uploader descriptions</source>
        <translation>カスタムアップローダー定義</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>インポート…</translation>
    </message>
    <message>
        <source>Make active</source>
        <translation>有効にする</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>編集…</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>テスト</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Import descriptions</source>
        <translation>定義をインポート</translation>
    </message>
    <message>
        <source>Make the selected description active</source>
        <translation>選択した定義を有効にする</translation>
    </message>
    <message>
        <source>Edit the selected description</source>
        <translation>選択した定義を編集</translation>
    </message>
    <message>
        <source>Test the selected description</source>
        <translation>選択した定義をテスト</translation>
    </message>
    <message>
        <source>Remove the selected description</source>
        <translation>選択した定義を削除</translation>
    </message>
    <message>
        <source>API keys, tokens and passwords are kept in the desktop keyring.</source>
        <translation>API キー、トークン、パスワードはデスクトップのキーリングに保存されます。</translation>
    </message>
    <message>
        <source>No desktop keyring answered: API keys, tokens and passwords are kept in %1, readable only by you.</source>
        <translation>デスクトップのキーリングが応答しません: API キー、トークン、パスワードは %1 に保存されます（あなただけが読めます）。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Import custom uploader files</source>
        <translation>カスタムアップローダーファイルのインポート</translation>
    </message>
    <message>
        <source>Custom uploader files (*.sxcu);;JSON files (*.json);;All files (*)</source>
        <translation>カスタムアップローダーファイル (*.sxcu);;JSON ファイル (*.json);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置き換え</translation>
    </message>
    <message>
        <source>%1 (active)</source>
        <translation>%1（有効）</translation>
    </message>
    <message>
        <source>Some files in the folder could not be read:</source>
        <translation>フォルダー内の一部のファイルを読めませんでした:</translation>
    </message>
    <message>
        <source>.

Replace it?</source>
        <translation>。

置き換えますか?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Imported: %1</source>
        <translation>インポート済み: %1</translation>
    </message>
    <message>
        <source>Kept as they were: %1</source>
        <translation>そのまま保持: %1</translation>
    </message>
    <message>
        <source>Refused:
%1</source>
        <translation>拒否:
%1</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 を保存しました。</translation>
    </message>
    <message>
        <source>Test not started: %1</source>
        <translation>テストを開始できません: %1</translation>
    </message>
    <message>
        <source>Sending a small test picture to %1...</source>
        <translation>%1 に小さなテスト画像を送信中…</translation>
    </message>
    <message>
        <source>Test upload failed: %1</source>
        <translation>テストアップロードに失敗: %1</translation>
    </message>
    <message>
        <source>Test upload worked: %1</source>
        <translation>テストアップロードに成功: %1</translation>
    </message>
    <message>
        <source>Test upload failed: not enough memory</source>
        <translation>テストアップロードに失敗: メモリ不足</translation>
    </message>
    <message>
        <source>Test upload failed: internal error (%1)</source>
        <translation>テストアップロードに失敗: 内部エラー（%1）</translation>
    </message>
    <message>
        <source>Test upload failed: internal error</source>
        <translation>テストアップロードに失敗: 内部エラー</translation>
    </message>
    <message>
        <source>Remove %1 and its stored secrets?</source>
        <translation>%1 と保存済みの秘密情報を削除しますか?</translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <translation>%1 を削除しました。</translation>
    </message>
</context>
</TS>

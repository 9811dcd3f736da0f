<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>ownserver::SettingsWindow</name>
    <message>
        <source>Own server settings</source>
        <translation>自分のサーバーの設定</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Make active</source>
        <translation>有効にする</translation>
    </message>
    <message>
        <source>default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>/home/me/.ssh/id_ed25519 (empty: the password)</source>
        <translation>/home/me/.ssh/id_ed25519（空: パスワード）</translation>
    </message>
    <message>
        <source>No encryption (plain FTP)</source>
        <translation>暗号化なし（通常の FTP）</translation>
    </message>
    <message>
        <source>Without encryption the password and the pictures travel in clear: anyone on the way can read them.</source>
        <translation>暗号化しないと、パスワードと画像は平文で送られ、経路上の誰でも読めます。</translation>
    </message>
    <message>
        <source>optional: a CA certificate file to trust</source>
        <translation>任意: 信頼する CA 証明書ファイル</translation>
    </message>
    <message>
        <source>Nextcloud/ownCloud: make a public share link</source>
        <translation>Nextcloud/ownCloud: 公開共有リンクを作る</translation>
    </message>
    <message>
        <source>Path-style addresses (endpoint/bucket/key)</source>
        <translation>パス形式のアドレス（エンドポイント/バケット/キー）</translation>
    </message>
    <message>
        <source>Make pictures public (public-read)</source>
        <translation>画像を公開する（public-read）</translation>
    </message>
    <message>
        <source>{yyyy} {mm} {dd} {hh} {nn} {ss} {name} {random} {ext}; &quot;/&quot; makes folders</source>
        <translation>{yyyy} {mm} {dd} {hh} {nn} {ss} {name} {random} {ext}。「/」でフォルダーを作る</translation>
    </message>
    <message>
        <source>Replace a file of the same name</source>
        <translation>同じ名前のファイルを置き換える</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>サーバー</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>User</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Choose the private key</source>
        <translation>秘密鍵を選択</translation>
    </message>
    <message>
        <source>Key file</source>
        <translation>鍵ファイル</translation>
    </message>
    <message>
        <source>WebDAV address</source>
        <translation>WebDAV アドレス</translation>
    </message>
    <message>
        <source>Endpoint</source>
        <translation>エンドポイント</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>リージョン</translation>
    </message>
    <message>
        <source>Bucket</source>
        <translation>バケット</translation>
    </message>
    <message>
        <source>Choose the certificate authority file</source>
        <translation>認証局ファイルを選択</translation>
    </message>
    <message>
        <source>CA file</source>
        <translation>CA ファイル</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Name pattern</source>
        <translation>名前のパターン</translation>
    </message>
    <message>
        <source>Link template</source>
        <translation>リンクのテンプレート</translation>
    </message>
    <message>
        <source>Link preview</source>
        <translation>リンクのプレビュー</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>テスト</translation>
    </message>
    <message>
        <source> - active</source>
        <translation> - 有効</translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <translation>読み込まれていません: %1</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>変更なし</translation>
    </message>
    <message>
        <source>The destination &quot;%1&quot; has changes that were not saved. Save them before closing?</source>
        <translation>送信先「%1」に保存していない変更があります。閉じる前に保存しますか?</translation>
    </message>
    <message>
        <source>Unsaved destination</source>
        <translation>保存されていない送信先</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照…</translation>
    </message>
    <message>
        <source>Access key</source>
        <translation>アクセスキー</translation>
    </message>
    <message>
        <source>Secret key</source>
        <translation>シークレットキー</translation>
    </message>
    <message>
        <source>Password or key passphrase</source>
        <translation>パスワードまたは鍵のパスフレーズ</translation>
    </message>
    <message>
        <source>(no link yet: fill in the link template, e.g. https://i.example.org/{path})</source>
        <translation>（まだリンクはありません: リンクのテンプレートを入力してください。例 https://i.example.org/{path}）</translation>
    </message>
    <message>
        <source>My server</source>
        <translation>自分のサーバー</translation>
    </message>
    <message>
        <source>Fill in the new destination and press Save.</source>
        <translation>新しい送信先を入力して「保存」を押してください。</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>保存されていません: %1</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>保存しました。</translation>
    </message>
    <message>
        <source>Removed.</source>
        <translation>削除しました。</translation>
    </message>
    <message>
        <source>Cannot test: %1</source>
        <translation>テストできません: %1</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>テスト中…</translation>
    </message>
    <message>
        <source>Unknown host key</source>
        <translation>不明なホスト鍵</translation>
    </message>
    <message>
        <source>Host key changed</source>
        <translation>ホスト鍵が変わりました</translation>
    </message>
    <message>
        <source>The server %1 is not known yet. Its %2 host key has the fingerprint

%3

Trust it only if it is the one your server shows: on the server, run

ssh-keygen -lf /etc/ssh/ssh_host_%4_key.pub

Trust this key?</source>
        <translation>サーバー %1 はまだ知られていません。その %2 ホスト鍵のフィンガープリントは

%3

です。サーバーで次を実行し、同じ値が表示された場合だけ信頼してください:

ssh-keygen -lf /etc/ssh/ssh_host_%4_key.pub

この鍵を信頼しますか?</translation>
    </message>
    <message>
        <source>(unnamed type)</source>
        <translation>（名前のない種類）</translation>
    </message>
</context>
</TS>

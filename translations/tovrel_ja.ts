<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Picture Uploader</source>
        <translation>画像アップローダー</translation>
    </message>
    <message>
        <source>Upload pictures to image hosts and copy their links</source>
        <translation>画像をホストにアップロードしてリンクをコピー</translation>
    </message>
    <message>
        <source>Take screenshot and upload</source>
        <translation>スクリーンショットを撮ってアップロード</translation>
    </message>
    <message>
        <source>Paste and upload</source>
        <translation>貼り付けてアップロード</translation>
    </message>
    <message>
        <source>Upload with Kestrin Tovrel</source>
        <translation>Kestrin Tovrel でアップロード</translation>
    </message>
    <message>
        <source>Send the pictures to the image host and copy their links</source>
        <translation>画像をホストにアップロードしてリンクをコピー</translation>
    </message>
</context>
<context>
    <name>TovrelProgram</name>
    <message>
        <source>Still running in the tray. Choose Quit in its menu to end the program.</source>
        <translation>通知領域で実行中です。プログラムを終了するには、メニューで「終了」を選んでください。</translation>
    </message>
</context>
<context>
    <name>tovrel::CantLoadPictureBox</name>
    <message>
        <source>This picture could not be loaded:</source>
        <translation>この画像を読み込めませんでした:</translation>
    </message>
    <message>
        <source>These %1 pictures could not be loaded:</source>
        <translation>次の %1 枚の画像を読み込めませんでした:</translation>
    </message>
    <message>
        <source>
... and %1 more (Show Details lists them all)</source>
        <translation>
…ほか %1 枚（「詳細を表示」ですべて一覧表示）</translation>
    </message>
</context>
<context>
    <name>tovrel::DescriptionImportBox</name>
    <message>
        <source>Import custom uploader description</source>
        <translation>カスタムアップローダー定義のインポート</translation>
    </message>
</context>
<context>
    <name>tovrel::DesktopNotifier</name>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Copy again</source>
        <translation>もう一度コピー</translation>
    </message>
    <message>
        <source>Upload stopped: 1 picture uploaded</source>
        <translation>アップロードを中止しました: 1 枚をアップロード済み</translation>
    </message>
    <message>
        <source>Upload stopped: %1 pictures uploaded</source>
        <translation>アップロードを中止しました: %1 枚をアップロード済み</translation>
    </message>
    <message>
        <source>1 picture failed</source>
        <translation>1 枚の画像が失敗</translation>
    </message>
    <message>
        <source>%1 pictures failed</source>
        <translation>%1 枚の画像が失敗</translation>
    </message>
    <message>
        <source>, %1 uploaded</source>
        <translation>、%1 枚をアップロード済み</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>1 picture uploaded, link copied</source>
        <translation>1 枚の画像をアップロードし、リンクをコピーしました</translation>
    </message>
    <message>
        <source>%1 pictures uploaded, links copied</source>
        <translation>%1 枚の画像をアップロードし、リンクをコピーしました</translation>
    </message>
    <message>
        <source>1 picture uploaded</source>
        <translation>1 枚の画像をアップロードしました</translation>
    </message>
    <message>
        <source>%1 pictures uploaded</source>
        <translation>%1 枚の画像をアップロードしました</translation>
    </message>
</context>
<context>
    <name>tovrel::HistoryDatabase</name>
    <message>
        <source>The upload history %1 cannot be read (%2) and cannot be put aside; no history is kept.</source>
        <translation>アップロード履歴 %1 を読み込めず（%2）、退避もできません。履歴は記録されません。</translation>
    </message>
    <message>
        <source>The upload history %1 could not be read (%2). It was kept as %3 and a new history was started.</source>
        <translation>アップロード履歴 %1 を読み込めませんでした（%2）。%3 として保存し、新しい履歴を始めました。</translation>
    </message>
    <message>
        <source>The upload history is not kept: %1</source>
        <translation>アップロード履歴は記録されません: %1</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is missing (Debian package libqt6sql6-sqlite).</source>
        <translation>Qt の SQLite ドライバーがありません（Debian パッケージ libqt6sql6-sqlite）。</translation>
    </message>
</context>
<context>
    <name>tovrel::HistoryTableModel</name>
    <message>
        <source>Picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>ホスト</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>Deletion address</source>
        <translation>削除用アドレス</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>理由</translation>
    </message>
</context>
<context>
    <name>tovrel::HistoryWindow</name>
    <message>
        <source>Upload history</source>
        <translation>アップロード履歴</translation>
    </message>
    <message>
        <source>Export history as CSV</source>
        <translation>履歴を CSV にエクスポート</translation>
    </message>
    <message>
        <source>CSV (*.csv);;All (*)</source>
        <translation>CSV (*.csv);;すべて (*)</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>検索(&amp;S):</translation>
    </message>
    <message>
        <source>File name, host or link</source>
        <translation>ファイル名、ホスト、リンク</translation>
    </message>
    <message>
        <source>Link &amp;format:</source>
        <translation>リンク形式(&amp;F):</translation>
    </message>
    <message>
        <source>&amp;Copy links</source>
        <translation>リンクをコピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Open link</source>
        <translation>リンクを開く(&amp;O)</translation>
    </message>
    <message>
        <source>Open &amp;deletion address</source>
        <translation>削除用アドレスを開く(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Add to list</source>
        <translation>リストに追加(&amp;A)</translation>
    </message>
    <message>
        <source>D&amp;elete...</source>
        <translation>削除(&amp;E)…</translation>
    </message>
    <message>
        <source>E&amp;xport CSV...</source>
        <translation>CSV エクスポート(&amp;X)…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>検索中…</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 件</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 件</translation>
    </message>
    <message>
        <source>No link format to copy the links with; add one in the settings.</source>
        <translation>リンクのコピーに使うリンク形式がありません。設定で追加してください。</translation>
    </message>
    <message>
        <source>The selected entries have no link.</source>
        <translation>選択した項目にはリンクがありません。</translation>
    </message>
    <message>
        <source>%1 link(s) copied.</source>
        <translation>%1 件のリンクをコピーしました。</translation>
    </message>
    <message>
        <source>The selected entries have no web link to open.</source>
        <translation>選択した項目には開ける Web リンクがありません。</translation>
    </message>
    <message>
        <source>The selected entries have no web deletion address to open.</source>
        <translation>選択した項目には開ける Web 削除用アドレスがありません。</translation>
    </message>
    <message>
        <source>%1 file(s) added to the picture list.</source>
        <translation>%1 個のファイルを画像リストに追加しました。</translation>
    </message>
    <message>
        <source> Gone: %1 and %2 more.</source>
        <translation> 見つからないもの: %1 ほか %2 個。</translation>
    </message>
    <message>
        <source> Gone: %1.</source>
        <translation> 見つからないもの: %1。</translation>
    </message>
    <message>
        <source>The entries were not deleted: %1</source>
        <translation>項目は削除されませんでした: %1</translation>
    </message>
    <message>
        <source>The history was not exported: %1</source>
        <translation>履歴はエクスポートされませんでした: %1</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>%1 にエクスポートしました。</translation>
    </message>
</context>
<context>
    <name>tovrel::LinkCopy</name>
    <message>
        <source>No link format is selected; the clipboard was left unchanged. Choose one in the settings.</source>
        <translation>リンク形式が選ばれていないため、クリップボードは変更していません。設定で選んでください。</translation>
    </message>
</context>
<context>
    <name>tovrel::PictureIntake</name>
    <message>
        <source>No screenshot: the desktop offers none, and this window system lets no program read the screen.</source>
        <translation>スクリーンショットを撮れません: デスクトップが提供しておらず、このウィンドウシステムではプログラムが画面を読み取れません。</translation>
    </message>
</context>
<context>
    <name>tovrel::PictureListModel</name>
    <message>
        <source>Showing %1</source>
        <translation>%1 を表示中</translation>
    </message>
    <message>
        <source>Cannot show %1: not a picture this program can read</source>
        <translation>%1 を表示できません: このプログラムが読める画像ではありません</translation>
    </message>
    <message>
        <source>The picture file %1 does not exist</source>
        <translation>画像ファイル %1 がありません</translation>
    </message>
    <message>
        <source>The picture list %1 cannot be loaded.</source>
        <translation>画像リスト %1 を読み込めません。</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>ファイルサイズ</translation>
    </message>
    <message>
        <source>Upload progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>リンク</translation>
    </message>
</context>
<context>
    <name>tovrel::PortalScreenshot</name>
    <message>
        <source>The desktop did not answer the screenshot request within %1 seconds.</source>
        <translation>デスクトップが %1 秒以内にスクリーンショットの要求に応答しませんでした。</translation>
    </message>
    <message>
        <source>No session bus.</source>
        <translation>セッションバスがありません。</translation>
    </message>
    <message>
        <source>The desktop refused the screenshot: %1</source>
        <translation>デスクトップがスクリーンショットを拒否しました: %1</translation>
    </message>
    <message>
        <source>The desktop could not take the screenshot.</source>
        <translation>デスクトップがスクリーンショットを撮れませんでした。</translation>
    </message>
</context>
<context>
    <name>tovrel::ProgramArguments</name>
    <message>
        <source>Prints this help.</source>
        <translation>このヘルプを表示します。</translation>
    </message>
    <message>
        <source>Prints the version.</source>
        <translation>バージョンを表示します。</translation>
    </message>
    <message>
        <source>A picture, a .pli list or a .sxcu description.</source>
        <translation>画像、.pli リスト、または .sxcu 定義。</translation>
    </message>
    <message>
        <source>
Try &apos;%1 --help&apos;.
</source>
        <translation>
「%1 --help」を試してください。
</translation>
    </message>
    <message>
        <source>Uploads pictures to image hosts. Pictures are added to the list, picture lists
(.pli) are loaded and custom uploader descriptions (.sxcu) are offered for
import. When the window is already open, the files go to it.
With --upload the pictures are sent at once with the stored host and settings;
the exit status is 0 when every one was sent, 1 otherwise.</source>
        <translation>画像をホストにアップロードします。画像はリストに追加され、画像リスト (.pli) は
読み込まれ、カスタムアップローダー定義 (.sxcu) はインポートを確認します。
ウィンドウがすでに開いていれば、ファイルはそこに渡されます。
--upload を指定すると、保存済みのホストと設定で画像をすぐにアップロードします。
すべてアップロードできれば終了ステータスは 0、そうでなければ 1 です。</translation>
    </message>
    <message>
        <source>Takes a screenshot and adds it to the list.</source>
        <translation>スクリーンショットを撮ってリストに追加します。</translation>
    </message>
    <message>
        <source>Adds what the clipboard holds: a picture, files or addresses.</source>
        <translation>クリップボードの内容 (画像、ファイル、アドレス) を追加します。</translation>
    </message>
    <message>
        <source>Sends the files given, the screenshot or the pasted pictures at once.</source>
        <translation>指定したファイル、スクリーンショット、貼り付けた画像をすぐにアップロードします。</translation>
    </message>
    <message>
        <source>--upload needs picture files, --capture or --paste.</source>
        <translation>--upload には画像ファイル、--capture または --paste が必要です。</translation>
    </message>
    <message>
        <source>Only pictures can be uploaded at once: %1</source>
        <translation>すぐにアップロードできるのは画像だけです: %1</translation>
    </message>
</context>
<context>
    <name>tovrel::RowReason</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A reason and its detail: &quot;Cant Load picture: not a picture&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Cant Load picture</source>
        <translation>画像を読み込めません</translation>
    </message>
    <message>
        <source>No upload host</source>
        <translation>アップロード先のホストがありません</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>停止しました</translation>
    </message>
    <message>
        <source>The host reported a failure (%1)</source>
        <translation>ホストが失敗を報告しました（%1）</translation>
    </message>
    <message>
        <source>Unknown error while preparing the picture</source>
        <translation>画像の準備中に不明なエラーが発生しました</translation>
    </message>
    <message>
        <source>Unknown error while sending the picture</source>
        <translation>画像の送信中に不明なエラーが発生しました</translation>
    </message>
    <message>
        <source>the host&apos;s thumbnail address is not a web address and was left out</source>
        <translation>ホストのサムネイルアドレスは Web アドレスではないため省きました</translation>
    </message>
    <message>
        <source>the host&apos;s deletion address is not a web address and was left out</source>
        <translation>ホストの削除用アドレスは Web アドレスではないため省きました</translation>
    </message>
    <message>
        <source>the host&apos;s thumbnail and deletion addresses are not web addresses and were left out</source>
        <translation>ホストのサムネイルアドレスと削除用アドレスは Web アドレスではないため省きました</translation>
    </message>
    <message>
        <source>Sent with its metadata: this format is sent as it is</source>
        <translation>メタデータ付きで送信しました: この形式はそのまま送信されます</translation>
    </message>
    <message>
        <source>Sent with its metadata: EPS files are sent as they are</source>
        <translation>メタデータ付きで送信しました: EPS ファイルはそのまま送信されます</translation>
    </message>
    <message>
        <source>Not sent: its location, camera and owner details could not be removed (%1); switch off &quot;Remove location, camera and owner details&quot; to send it as it is</source>
        <translation>送信しませんでした: 位置、カメラ、所有者の情報を削除できませんでした（%1）。そのまま送信するには「位置、カメラ、所有者の情報を削除する」をオフにしてください</translation>
    </message>
    <message>
        <source>Converted from %1 to %2, which hosts show</source>
        <translation>%1 から、ホストが表示できる %2 に変換しました</translation>
    </message>
    <message>
        <source>only the first frame</source>
        <translation>最初のフレームのみ</translation>
    </message>
    <message>
        <source>Retrying (%1 of %2)</source>
        <translation>再試行中（%2 回中 %1 回目）</translation>
    </message>
    <message>
        <source>Cannot open the file</source>
        <translation>ファイルを開けません</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>ファイルではありません</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>ファイルが大きすぎます</translation>
    </message>
    <message>
        <source>Cannot read the file</source>
        <translation>ファイルを読み込めません</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>file</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>by extension</source>
        <translation>拡張子から</translation>
    </message>
    <message>
        <source>system decoder</source>
        <translation>システムデコーダー</translation>
    </message>
    <message>
        <source>Not a PNG file</source>
        <translation>PNG ファイルではありません</translation>
    </message>
    <message>
        <source>Not a BMP file</source>
        <translation>BMP ファイルではありません</translation>
    </message>
    <message>
        <source>Not a picture the system decoder reads</source>
        <translation>システムデコーダーが読める画像ではありません</translation>
    </message>
    <message>
        <source>Out of memory for the AVIF reader</source>
        <translation>AVIF の読み込みに使うメモリーが足りません</translation>
    </message>
    <message>
        <source>Damaged AVIF file</source>
        <translation>AVIF ファイルが壊れています</translation>
    </message>
    <message>
        <source>The AVIF picture does not decode</source>
        <translation>AVIF 画像をデコードできません</translation>
    </message>
    <message>
        <source>The AVIF picture&apos;s colours do not convert</source>
        <translation>AVIF 画像の色を変換できません</translation>
    </message>
    <message>
        <source>Out of memory for the AVIF encoder</source>
        <translation>AVIF エンコーダーのメモリーが足りません</translation>
    </message>
    <message>
        <source>The AVIF encoder failed</source>
        <translation>AVIF エンコーダーが失敗しました</translation>
    </message>
    <message>
        <source>The picture has no pixels</source>
        <translation>画像にピクセルがありません</translation>
    </message>
    <message>
        <source>The picture has too many pixels</source>
        <translation>画像のピクセルが多すぎます</translation>
    </message>
    <message>
        <source>Out of memory for the HEIF reader</source>
        <translation>HEIF の読み込みに使うメモリーが足りません</translation>
    </message>
    <message>
        <source>Damaged HEIF file</source>
        <translation>HEIF ファイルが壊れています</translation>
    </message>
    <message>
        <source>The HEIF file holds too many pictures</source>
        <translation>HEIF ファイルに含まれる画像が多すぎます</translation>
    </message>
    <message>
        <source>HEIF file without a picture</source>
        <translation>画像のない HEIF ファイルです</translation>
    </message>
    <message>
        <source>The HEIF picture does not decode</source>
        <translation>HEIF 画像をデコードできません</translation>
    </message>
    <message>
        <source>JPEG picture larger than 2^28 pixels</source>
        <translation>JPEG 画像が 2^28 ピクセルを超えています</translation>
    </message>
    <message>
        <source>JPEG decoding stopped</source>
        <translation>JPEG のデコードを中止しました</translation>
    </message>
    <message>
        <source>JPEG picture too large</source>
        <translation>JPEG 画像が大きすぎます</translation>
    </message>
    <message>
        <source>Empty JPEG data</source>
        <translation>JPEG データが空です</translation>
    </message>
    <message>
        <source>Out of memory for the JPEG XL reader</source>
        <translation>JPEG XL の読み込みに使うメモリーが足りません</translation>
    </message>
    <message>
        <source>JPEG XL reader of another version</source>
        <translation>JPEG XL リーダーのバージョンが異なります</translation>
    </message>
    <message>
        <source>Damaged JPEG XL file</source>
        <translation>JPEG XL ファイルが壊れています</translation>
    </message>
    <message>
        <source>The JPEG XL file is cut off</source>
        <translation>JPEG XL ファイルが途中で切れています</translation>
    </message>
    <message>
        <source>JPEG XL file without a picture</source>
        <translation>画像のない JPEG XL ファイルです</translation>
    </message>
    <message>
        <source>Damaged JPEG XL file, or one too large to decode</source>
        <translation>JPEG XL ファイルが壊れているか、デコードするには大きすぎます</translation>
    </message>
    <message>
        <source>This format is read, never written</source>
        <translation>この形式は読み込みのみで、書き出せません</translation>
    </message>
    <message>
        <source>An empty picture cannot be encoded</source>
        <translation>空の画像はエンコードできません</translation>
    </message>
    <message>
        <source>Picture without pixels</source>
        <translation>ピクセルのない画像です</translation>
    </message>
    <message>
        <source>Empty file</source>
        <translation>空のファイルです</translation>
    </message>
    <message>
        <source>PNG picture larger than 2^28 pixels</source>
        <translation>PNG 画像が 2^28 ピクセルを超えています</translation>
    </message>
    <message>
        <source>Invalid BMP header</source>
        <translation>BMP ヘッダーが無効です</translation>
    </message>
    <message>
        <source>Picture larger than 2^28 pixels</source>
        <translation>画像が 2^28 ピクセルを超えています</translation>
    </message>
    <message>
        <source>BMP data ends early</source>
        <translation>BMP データが途中で終わっています</translation>
    </message>
    <message>
        <source>GIF data ends early</source>
        <translation>GIF データが途中で終わっています</translation>
    </message>
    <message>
        <source>WebP animation reader of another version</source>
        <translation>WebP アニメーションリーダーのバージョンが異なります</translation>
    </message>
    <message>
        <source>Damaged WebP animation</source>
        <translation>WebP アニメーションが壊れています</translation>
    </message>
    <message>
        <source>The animation has too many frames</source>
        <translation>アニメーションのフレームが多すぎます</translation>
    </message>
    <message>
        <source>The animation&apos;s first frame does not decode</source>
        <translation>アニメーションの最初のフレームをデコードできません</translation>
    </message>
    <message>
        <source>WebP reader of another version</source>
        <translation>WebP リーダーのバージョンが異なります</translation>
    </message>
    <message>
        <source>The WebP picture is damaged or cut off</source>
        <translation>WebP 画像が壊れているか、途中で切れています</translation>
    </message>
    <message>
        <source>The WebP file is cut off</source>
        <translation>WebP ファイルが途中で切れています</translation>
    </message>
    <message>
        <source>The WebP file uses a feature this reader lacks</source>
        <translation>WebP ファイルがこのリーダーにない機能を使っています</translation>
    </message>
    <message>
        <source>Not a WebP file, or a damaged one</source>
        <translation>WebP ファイルではないか、壊れています</translation>
    </message>
    <message>
        <source>WebP encoder of another version</source>
        <translation>WebP エンコーダーのバージョンが異なります</translation>
    </message>
    <message>
        <source>Out of memory for the WebP encoder</source>
        <translation>WebP エンコーダーのメモリーが足りません</translation>
    </message>
    <message>
        <source>Unknown extension &quot;%1&quot;</source>
        <translation>不明な拡張子「%1」</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <source>Picture too large (%1 pixels)</source>
        <translation>画像が大きすぎます（%1 ピクセル）</translation>
    </message>
    <message>
        <source>Picture larger than 2^28 pixels (%1)</source>
        <translation>画像が 2^28 ピクセルを超えています（%1）</translation>
    </message>
    <message>
        <source>The WebP encoder failed (error %1)</source>
        <translation>WebP エンコーダーが失敗しました（エラー %1）</translation>
    </message>
    <message>
        <source>EPS file without a binary header</source>
        <translation>バイナリヘッダーのない EPS ファイルです</translation>
    </message>
    <message>
        <source>EPS file without a TIFF preview</source>
        <translation>TIFF プレビューのない EPS ファイルです</translation>
    </message>
    <message>
        <source>EPS preview lies outside the file</source>
        <translation>EPS プレビューがファイルの外を指しています</translation>
    </message>
    <message>
        <source>no picture in the file</source>
        <translation>ファイルに画像がありません</translation>
    </message>
    <message>
        <source>Invalid portable anymap header</source>
        <translation>Portable Anymap ヘッダーが無効です</translation>
    </message>
    <message>
        <source>No metafile reader</source>
        <translation>メタファイルのリーダーがありません</translation>
    </message>
    <message>
        <source>No Autodesk picture reader</source>
        <translation>Autodesk 画像のリーダーがありません</translation>
    </message>
    <message>
        <source>No Paintshop Pro reader</source>
        <translation>Paintshop Pro のリーダーがありません</translation>
    </message>
    <message>
        <source>Picture larger than 2^28 pixels (%1, frame %2)</source>
        <translation>画像が 2^28 ピクセルを超えています（%1、フレーム %2）</translation>
    </message>
</context>
<context>
    <name>tovrel::RowState</name>
    <message>
        <source>Ready</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>アップロード中</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
</context>
<context>
    <name>tovrel::TAboutBox</name>
    <message>
        <source>About Kestrin tovrel</source>
        <translation>Kestrin tovrel について</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>バージョン: %1</translation>
    </message>
    <message>
        <source>Copyright © the Kestrin Tovrel developers</source>
        <translation>Copyright © Kestrin Tovrel 開発者</translation>
    </message>
    <message>
        <source>Free software: uploads your pictures to image hosts and keeps their links.</source>
        <translation>フリーソフトウェア: 画像をホストにアップロードし、リンクを保存します。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tovrel::TMain</name>
    <message>
        <source>All (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.webp *.avif *.heic *.heif *.jxl);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp);;Icons (*.ico);;Enhanced Metafiles (*.emf);;Metafiles (*.wmf);;WebP (*.webp);;AVIF (*.avif);;HEIC/HEIF (*.heic *.heif);;JPEG XL (*.jxl);;All Files (*)</source>
        <translation>すべて (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.webp *.avif *.heic *.heif *.jxl);;JPEG 画像 (*.jpg);;JPEG 画像 (*.jpeg);;ビットマップ (*.bmp);;アイコン (*.ico);;拡張メタファイル (*.emf);;メタファイル (*.wmf);;WebP (*.webp);;AVIF (*.avif);;HEIC/HEIF (*.heic *.heif);;JPEG XL (*.jxl);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Picture List (*.pli);;All (*)</source>
        <translation>画像リスト (*.pli);;すべて (*)</translation>
    </message>
    <message>
        <source>Add Picture(s)</source>
        <translation>画像の追加</translation>
    </message>
    <message>
        <source>Save picture list as</source>
        <translation>名前を付けて画像リストを保存</translation>
    </message>
    <message>
        <source>Load picture list</source>
        <translation>画像リストを開く</translation>
    </message>
    <message>
        <source>Picture list</source>
        <translation>画像リスト</translation>
    </message>
    <message>
        <source>Picture preview</source>
        <translation>画像のプレビュー</translation>
    </message>
    <message>
        <source>Picture comment:</source>
        <translation>画像のコメント:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>Add &amp;Picture(s)...</source>
        <translation>画像を追加(&amp;P)…</translation>
    </message>
    <message>
        <source>&amp;Save picture list</source>
        <translation>画像リストを保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save picture list &amp;as...</source>
        <translation>名前を付けて保存(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Load picture list...</source>
        <translation>画像リストを開く(&amp;L)…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation>画像(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Upload checked</source>
        <translation>チェックした画像をアップロード(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Retry failed</source>
        <translation>失敗した画像を再試行(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Stop upload</source>
        <translation>アップロードを中止(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Delete checked</source>
        <translation>チェックした画像を削除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Copy checked links</source>
        <translation>チェックした画像のリンクをコピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>チェック(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Select all</source>
        <translation>すべてチェック(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Unselect all</source>
        <translation>すべてのチェックを外す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Invert selection</source>
        <translation>チェックを反転(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>設定(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>履歴(&amp;H)…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Help &amp;pages</source>
        <translation>ヘルプページ(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>バージョン情報(&amp;A)…</translation>
    </message>
    <message>
        <source>Delete selected rows</source>
        <translation>選択した行を削除</translation>
    </message>
    <message>
        <source>Stop upload</source>
        <translation>アップロードを中止</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not available in this build.</source>
        <translation>「%1」はこのビルドでは使えません。</translation>
    </message>
    <message>
        <source>Upload checked</source>
        <translation>チェックした画像をアップロード</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>失敗した画像を再試行</translation>
    </message>
    <message>
        <source>Copy checked links</source>
        <translation>チェックした画像のリンクをコピー</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>履歴…</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Take scree&amp;nshot...</source>
        <translation>スクリーンショットを撮る(&amp;N)…</translation>
    </message>
    <message>
        <source>Take screenshot...</source>
        <translation>スクリーンショットを撮る…</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
</context>
<context>
    <name>tovrel::TPictureView</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>リンク: %1</translation>
    </message>
    <message>
        <source>Details...</source>
        <translation>詳細…</translation>
    </message>
</context>
<context>
    <name>tovrel::TSettings</name>
    <message>
        <source>%1
The settings were not read: the defaults are in effect, and changes are not saved.</source>
        <translation>%1
設定は読み込まれませんでした。既定値が使われ、変更は保存されません。</translation>
    </message>
    <message>
        <source>Failed load watermark</source>
        <translation>透かしの読み込みに失敗</translation>
    </message>
    <message>
        <source>Failed to load watermark</source>
        <translation>透かしを読み込めませんでした</translation>
    </message>
    <message>
        <source>Failed load border</source>
        <translation>枠の読み込みに失敗</translation>
    </message>
    <message>
        <source>Rename link format</source>
        <translation>リンク形式の名前を変更</translation>
    </message>
</context>
<context>
    <name>tovrel::TSettingsForm</name>
    <message>
        <source>All (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.png);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp);;Icons (*.ico);;Enhanced Metafiles (*.emf);;Metafiles (*.wmf)</source>
        <translation>すべて (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.png);;JPEG 画像 (*.jpg);;JPEG 画像 (*.jpeg);;ビットマップ (*.bmp);;アイコン (*.ico);;拡張メタファイル (*.emf);;メタファイル (*.wmf)</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp);;All (*)</source>
        <translation>ビットマップ (*.bmp);;すべて (*)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>設定ページ</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Link Format</source>
        <translation>リンク形式</translation>
    </message>
    <message>
        <source>Modify Picture</source>
        <translation>画像の加工</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>サイズ変更</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>透かし</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>枠</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>画質</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Host settings:</source>
        <translation>ホストの設定:</translation>
    </message>
    <message>
        <source>Select picture upload host:</source>
        <translation>画像のアップロード先ホスト:</translation>
    </message>
    <message>
        <source>Host settings...</source>
        <translation>ホストの設定…</translation>
    </message>
    <message>
        <source>Help on connection</source>
        <translation>接続のヘルプ</translation>
    </message>
    <message>
        <source>Link format settings:</source>
        <translation>リンク形式の設定:</translation>
    </message>
    <message>
        <source>Select link format:</source>
        <translation>リンク形式:</translation>
    </message>
    <message>
        <source>Link format template</source>
        <translation>リンク形式のテンプレート</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Rename link format</source>
        <translation>リンク形式の名前を変更</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete link format</source>
        <translation>リンク形式を削除</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>New link format</source>
        <translation>新しいリンク形式</translation>
    </message>
    <message>
        <source>Help on link formats</source>
        <translation>リンク形式のヘルプ</translation>
    </message>
    <message>
        <source>Modify picture:</source>
        <translation>画像を加工:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>modify pictures</source>
        <translation>画像を加工する</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>send pictures unmodified</source>
        <translation>画像を加工せずに送る</translation>
    </message>
    <message>
        <source>Help on modifying pictures</source>
        <translation>画像の加工のヘルプ</translation>
    </message>
    <message>
        <source>Picture resize settings:</source>
        <translation>サイズ変更の設定:</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>元のサイズ</translation>
    </message>
    <message>
        <source>keep the size as it is</source>
        <translation>サイズを変えない</translation>
    </message>
    <message>
        <source>Predefided width x height:</source>
        <translation>既定の幅 × 高さ:</translation>
    </message>
    <message>
        <source>resize to a predefined size</source>
        <translation>既定のサイズにする</translation>
    </message>
    <message>
        <source>Predefined width</source>
        <translation>既定の幅</translation>
    </message>
    <message>
        <source>Custom width:</source>
        <translation>任意の幅:</translation>
    </message>
    <message>
        <source>resize to a width of your own</source>
        <translation>任意の幅にする</translation>
    </message>
    <message>
        <source>Custom width</source>
        <translation>任意の幅</translation>
    </message>
    <message>
        <source>Percentage of original:</source>
        <translation>元に対する割合:</translation>
    </message>
    <message>
        <source>resize by a percentage</source>
        <translation>割合でサイズ変更する</translation>
    </message>
    <message>
        <source>Percentage of original</source>
        <translation>元に対する割合</translation>
    </message>
    <message>
        <source>Picture resize algorithm:</source>
        <translation>サイズ変更のアルゴリズム:</translation>
    </message>
    <message>
        <source>Select picture resize algorithm:</source>
        <translation>アルゴリズムを選択:</translation>
    </message>
    <message>
        <source>Help on resizing</source>
        <translation>サイズ変更のヘルプ</translation>
    </message>
    <message>
        <source>Picture watermark settings:</source>
        <translation>透かしの設定:</translation>
    </message>
    <message>
        <source>No watermark</source>
        <translation>透かしなし</translation>
    </message>
    <message>
        <source>Use selected watermark:</source>
        <translation>選んだ透かしを使う:</translation>
    </message>
    <message>
        <source>Watermark file</source>
        <translation>透かしファイル</translation>
    </message>
    <message>
        <source>Choose watermark file</source>
        <translation>透かしファイルを選択</translation>
    </message>
    <message>
        <source>Watermark position:</source>
        <translation>透かしの位置:</translation>
    </message>
    <message>
        <source>Select watermark offset point:</source>
        <translation>基準の角:</translation>
    </message>
    <message>
        <source>Select X offset:</source>
        <translation>X のずれ:</translation>
    </message>
    <message>
        <source>Select Y offset:</source>
        <translation>Y のずれ:</translation>
    </message>
    <message>
        <source>Help on watermarks</source>
        <translation>透かしのヘルプ</translation>
    </message>
    <message>
        <source>Picture border settings:</source>
        <translation>枠の設定:</translation>
    </message>
    <message>
        <source>No border</source>
        <translation>枠なし</translation>
    </message>
    <message>
        <source>Use selected border:</source>
        <translation>選んだ枠を使う:</translation>
    </message>
    <message>
        <source>Border file</source>
        <translation>枠ファイル</translation>
    </message>
    <message>
        <source>Choose border file</source>
        <translation>枠ファイルを選択</translation>
    </message>
    <message>
        <source>Help on borders</source>
        <translation>枠のヘルプ</translation>
    </message>
    <message>
        <source>Picture quality settings:</source>
        <translation>画質の設定:</translation>
    </message>
    <message>
        <source>Select picture quality:</source>
        <translation>画質を選択:</translation>
    </message>
    <message>
        <source>Format of modified pictures:</source>
        <translation>加工後の画像の形式:</translation>
    </message>
    <message>
        <source>Send modified pictures as:</source>
        <translation>加工後の画像の送信形式:</translation>
    </message>
    <message>
        <source>WebP quality:</source>
        <translation>WebP の画質:</translation>
    </message>
    <message>
        <source>AVIF quality:</source>
        <translation>AVIF の画質:</translation>
    </message>
    <message>
        <source>Convert pictures hosts may not show (HEIC, AVIF, JPEG XL)</source>
        <translation>ホストが表示できないかもしれない画像を変換する（HEIC、AVIF、JPEG XL）</translation>
    </message>
    <message>
        <source>Help on picture quality</source>
        <translation>画質のヘルプ</translation>
    </message>
    <message>
        <source>Upload settings:</source>
        <translation>アップロードの設定:</translation>
    </message>
    <message>
        <source>Tries again after a passing failure:</source>
        <translation>一時的な失敗の後の再試行回数:</translation>
    </message>
    <message>
        <source>Pictures sent at once:</source>
        <translation>同時に送る画像の数:</translation>
    </message>
    <message>
        <source>Only hosts that allow it are sent more than one picture at a time.</source>
        <translation>複数の画像を同時に受け取るのは、それを許すホストだけです。</translation>
    </message>
    <message>
        <source>Before a picture is sent:</source>
        <translation>画像を送る前に:</translation>
    </message>
    <message>
        <source>Remove location, camera and owner details (metadata)</source>
        <translation>位置、カメラ、所有者の情報（メタデータ）を削除する</translation>
    </message>
    <message>
        <source>Turn modified photos upright</source>
        <translation>加工する写真の向きを正す</translation>
    </message>
    <message>
        <source>Ask before uploading</source>
        <translation>アップロード前に確認する</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>言語:</translation>
    </message>
    <message>
        <source>Language of the program (from its next start):</source>
        <translation>プログラムの言語（次回起動時から）:</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>システムの言語</translation>
    </message>
    <message>
        <source>Help on upload settings</source>
        <translation>アップロードのヘルプ</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>When a run ends:</source>
        <translation>アップロードの終了時:</translation>
    </message>
    <message>
        <source>Copy links of pictures sent at once (command line, file manager)</source>
        <translation>すぐにアップロードした画像のリンクをコピーする（コマンドライン、ファイルマネージャー）</translation>
    </message>
    <message>
        <source>Copy links after &quot;Upload checked&quot;</source>
        <translation>「チェックした画像をアップロード」の後にリンクをコピーする</translation>
    </message>
    <message>
        <source>Notify when a run ends</source>
        <translation>アップロードの終了時に通知する</translation>
    </message>
    <message>
        <source>Show in the tray</source>
        <translation>通知領域に表示する</translation>
    </message>
    <message>
        <source>Keep copied links after quitting (minutes):</source>
        <translation>終了後もコピーしたリンクを保持する（分）:</translation>
    </message>
    <message>
        <source>Screenshots and pasted pictures:</source>
        <translation>スクリーンショットと貼り付けた画像:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>フォルダー:</translation>
    </message>
    <message>
        <source>Hide the window while capturing</source>
        <translation>撮影中はウィンドウを隠す</translation>
    </message>
    <message>
        <source>Upload captured and pasted pictures at once</source>
        <translation>撮影・貼り付けした画像をすぐにアップロードする</translation>
    </message>
</context>
<context>
    <name>tovrel::TovrelApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>予期しないエラーが発生しました。</translation>
    </message>
</context>
<context>
    <name>tovrel::TovrelProgram</name>
    <message>
        <source>Take screenshot and upload</source>
        <translation>スクリーンショットを撮ってアップロード</translation>
    </message>
    <message>
        <source>The clipboard is empty.</source>
        <translation>クリップボードが空です。</translation>
    </message>
</context>
<context>
    <name>tovrel::TrayIcon</name>
    <message>
        <source>&amp;Upload files...</source>
        <translation>ファイルをアップロード(&amp;U)…</translation>
    </message>
    <message>
        <source>Show &amp;window</source>
        <translation>ウィンドウを表示(&amp;W)</translation>
    </message>
    <message>
        <source>Last links</source>
        <translation>最近のリンク</translation>
    </message>
    <message>
        <source>Copy this link</source>
        <translation>このリンクをコピー</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>%1 of %2 sent</source>
        <translation>%2 枚中 %1 枚をアップロード済み</translation>
    </message>
</context>
<context>
    <name>tovrel::UploadQuestion</name>
    <message>
        <source>Upload 1 picture (%1)?</source>
        <translation>1 枚の画像（%1）をアップロードしますか？</translation>
    </message>
    <message>
        <source>Upload %1 pictures (%2)?</source>
        <translation>%1 枚の画像（%2）をアップロードしますか？</translation>
    </message>
    <message>
        <source>Upload 1 picture (%1) to %2?</source>
        <translation>1 枚の画像（%1）を %2 にアップロードしますか？</translation>
    </message>
    <message>
        <source>Upload %1 pictures (%2) to %3?</source>
        <translation>%1 枚の画像（%2）を %3 にアップロードしますか？</translation>
    </message>
</context>
<context>
    <name>tovrel::UploaderDescriptionImport</name>
    <message>
        <source>Pictures uploaded with the custom uploader description in %1 are sent to %2.

Import it as &quot;%3&quot;?</source>
        <translation>%1 のカスタムアップローダー定義でアップロードした画像は %2 に送られます。

「%3」としてインポートしますか?</translation>
    </message>
    <message>
        <source>

%1; importing replaces it.</source>
        <translation>

%1。インポートすると置き換えられます。</translation>
    </message>
    <message>
        <source>Custom uploader description &quot;%1&quot; imported as %2.</source>
        <translation>カスタムアップローダー定義「%1」を %2 としてインポートしました。</translation>
    </message>
</context>
<context>
    <name>tovrel::cli::CliText</name>
    <message>
        <source>  --settings FILE     read the settings from FILE instead of &quot;setings.ini&quot; beside
                      the program; a missing file gives the defaults. Never written.
  -h, --help          show this help

Exit status: 0 when everything succeeded, 1 when any file failed, 2 for a wrong
command line. Errors and progress go to standard error.
</source>
        <translation>  --settings ファイル プログラム横の「setings.ini」の代わりに「ファイル」から設定を
                      読む。ファイルがなければ既定値。書き込みはしない。
  -h, --help          このヘルプを表示する

終了ステータス: すべて成功なら 0、失敗したファイルがあれば 1、コマンドラインの誤りは 2。
エラーと進行状況は標準エラーに出力する。
</translation>
    </message>
    <message>
        <source>Usage: tovrel-cli [--settings FILE] COMMAND [OPTIONS] ARGUMENTS

Commands:
  upload   send pictures to the image host and print their links
  process  prepare pictures as an upload would and write them to files
  links    print the links of a picture list file
  hosts    list the usable host plug-ins of the folder &quot;Hosts&quot;
</source>
        <translation>使い方: tovrel-cli [--settings ファイル] コマンド [オプション] 引数

コマンド:
  upload   画像をホストにアップロードしてリンクを表示する
  process  アップロード時と同じく画像を加工してファイルに書き出す
  links    画像リストファイルのリンクを表示する
  hosts    「Hosts」フォルダーの使えるホストプラグインを一覧表示する
</translation>
    </message>
    <message>
        <source>
Options of every command:
</source>
        <translation>
すべてのコマンドのオプション:
</translation>
    </message>
    <message>
        <source>Run &apos;tovrel-cli COMMAND --help&apos; for the options of a command.
</source>
        <translation>コマンドのオプションは「tovrel-cli コマンド --help」で表示されます。
</translation>
    </message>
    <message>
        <source>Usage: tovrel-cli upload [--host NAME] [--link-format NAME] [--history FILE] FILE...

Prepares each picture with the modifications the settings switch on, sends it to
the host and prints the links, formatted with the link format, of the pictures
that were sent (&quot;[COMMENT]&quot; is empty).

  --host NAME         the host&apos;s display name (letter case ignored); default:
                      the stored host
  --link-format NAME  the link format (letter case ignored); default: the stored one
  --history FILE      the history database the attempts are recorded in; default:
                      the one the window shows
</source>
        <translation>使い方: tovrel-cli upload [--host 名前] [--link-format 名前] [--history ファイル] ファイル…

設定で有効な加工を各画像に施してホストに送り、送った画像のリンクをリンク形式で
表示する（「[COMMENT]」は空）。

  --host 名前         ホストの表示名（大文字小文字を区別しない）。既定: 保存済みのホスト
  --link-format 名前  リンク形式（大文字小文字を区別しない）。既定: 保存済みの形式
  --history ファイル  試行を記録する履歴データベース。既定: ウィンドウが表示するもの
</translation>
    </message>
    <message>
        <source>Usage: tovrel-cli process [OPTIONS] FILE... (-o OUT | --output-dir DIR)

Prepares each picture as an upload would, without sending it, and writes it to a
file; prints the path of each file written. The options override the stored
settings; those that switch a step on also switch &quot;Modify picture&quot; to &quot;Yes&quot;.

  --original          keep the picture&apos;s size
  --predefined INDEX  resize to a predefined width: 0 1280, 1 1024, 2 800, 3 640,
                      4 448, 5 314, 6 160, 7 100
  --width W           resize to W pixels wide (1..5000)
  --percent P         resize to P percent of the width (1..100)
  --filter NAME       Bell, Box, Hermite, Lanczos, Mitchell, Spline or Triangle
  --watermark FILE    stamp this watermark picture
  --corner 0..3       watermark corner: 0 left top, 1 right top, 2 left bottom,
                      3 right bottom
  --offset X,Y        watermark offset from the corner (-100..100 each);
                      these two stamp the stored watermark unless
                      --watermark names another
  --no-watermark      no watermark
  --border FILE       frame the picture with this border picture
  --no-border         no border
  --quality Q         quality of a modified picture in the format written:
                      JPEG 5..100, WebP and AVIF 1..100
  --no-modify         leave the picture as it is (&quot;Modify picture&quot; &quot;No&quot;)
  --format F          auto: the bytes an upload would send, under its name (a
                      modified picture in the stored output format);
                      jpeg, webp or avif; png or bmp: the prepared picture
                      without loss
  -o OUT              the output file (one picture only)
  --output-dir DIR    write each output there under the name an upload would
                      send (extension of the format); created when missing
</source>
        <translation>使い方: tovrel-cli process [オプション] ファイル… (-o 出力 | --output-dir フォルダー)

アップロード時と同じく各画像を加工し、送らずにファイルへ書き出す。書き出した各
ファイルのパスを表示する。オプションは保存済みの設定より優先され、手順を有効にする
オプションは「画像を加工」も「はい」にする。

  --original          画像のサイズを保つ
  --predefined 番号   既定の幅に縮小: 0 1280、1 1024、2 800、3 640、4 448、
                      5 314、6 160、7 100
  --width W           幅 W ピクセルにする（1..5000）
  --percent P         幅の P パーセントにする（1..100）
  --filter 名前       Bell、Box、Hermite、Lanczos、Mitchell、Spline、Triangle
  --watermark ファイル この透かし画像を入れる
  --corner 0..3       透かしの角: 0 左上、1 右上、2 左下、3 右下
  --offset X,Y        角からの透かしのずれ（各 -100..100）。--watermark で別の透かしを
                      指定しない限り、この二つは保存済みの透かしを入れる
  --no-watermark      透かしなし
  --border ファイル   この枠画像で画像を囲む
  --no-border         枠なし
  --quality Q         書き出す形式での加工後の画質: JPEG 5..100、WebP と AVIF 1..100
  --no-modify         画像をそのままにする（「画像を加工」が「いいえ」）
  --format F          auto: アップロードで送るバイト列をその名前で（加工後の画像は
                      保存済みの出力形式）。jpeg、webp、avif。png、bmp: 加工後の
                      画像を劣化なしで
  -o 出力             出力ファイル（画像 1 枚のみ）
  --output-dir フォルダー 各出力をアップロード時の名前（形式の拡張子）でそこへ書く。
                      なければ作成する
</translation>
    </message>
    <message>
        <source>Usage: tovrel-cli links [--link-format NAME] LIST.pli

Prints every row of the picture list file formatted with the link format, with
the comments from the file.

  --link-format NAME  the link format (letter case ignored); default: the stored one
</source>
        <translation>使い方: tovrel-cli links [--link-format 名前] リスト.pli

画像リストファイルの各行を、ファイル内のコメントとともにリンク形式で表示する。

  --link-format 名前  リンク形式（大文字小文字を区別しない）。既定: 保存済みの形式
</translation>
    </message>
    <message>
        <source>Usage: tovrel-cli hosts

Lists the usable host plug-ins of the program&apos;s plug-in folders, one display name
a line; the stored host, which upload uses, is marked with &apos;*&apos;. Standard error
names each plug-in file that is not listed, or cannot upload, and why.

</source>
        <translation>使い方: tovrel-cli hosts

プログラムのプラグインフォルダーにある使えるホストプラグインを 1 行に 1 つの表示名で
一覧表示する。upload が使う保存済みのホストには「*」が付く。一覧にないプラグイン
ファイルやアップロードできないものは、その理由とともに標準エラーに出る。

</translation>
    </message>
    <message>
        <source>Done %1/%2: %3</source>
        <translation>完了 %1/%2: %3</translation>
    </message>
    <message>
        <source>Done %1/%2: %3 (%4)</source>
        <translation>完了 %1/%2: %3（%4）</translation>
    </message>
    <message>
        <source>%1% %2/%3 done, %4 sending</source>
        <translation>%1% %2/%3 完了、%4 件送信中</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A picture whose upload failed: %1 its file, %2 why.</extracomment>
        <translation>%1: アップロード失敗: %2</translation>
    </message>
    <message>
        <source>Run &apos;tovrel-cli %1--help&apos; for the usage.</source>
        <translation>使い方は「tovrel-cli %1--help」で表示されます。</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>不明なコマンド「%1」</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (options other than --settings and --help follow the command)</source>
        <translation>不明なオプション「%1」（--settings と --help 以外のオプションはコマンドの後に書きます）</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; for %2</source>
        <translation>%2 に不明なオプション「%1」</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>オプション「%1」は値を取りません</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a whole number from %2 to %3, not &apos;%4&apos;</source>
        <translation>オプション「%1」には %2 から %3 までの整数が必要です（「%4」ではなく）</translation>
    </message>
    <message>
        <source>option &apos;--offset&apos; needs X,Y with whole numbers from -100 to 100, not &apos;%1&apos;</source>
        <translation>オプション「--offset」には -100 から 100 までの整数で X,Y が必要です（「%1」ではなく）</translation>
    </message>
    <message>
        <source>unknown filter &apos;%1&apos; (one of %2)</source>
        <translation>不明なフィルター「%1」（次のいずれか: %2）</translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos; (auto, jpeg, webp, avif, png or bmp)</source>
        <translation>不明な形式「%1」（auto、jpeg、webp、avif、png、bmp のいずれか）</translation>
    </message>
    <message>
        <source>options &apos;%1&apos; and &apos;%2&apos; cannot be combined</source>
        <translation>オプション「%1」と「%2」は同時に使えません</translation>
    </message>
    <message>
        <source>option &apos;--quality&apos; needs a whole number from 5 to 100 for JPEG, not &apos;%1&apos;</source>
        <translation>オプション「--quality」には JPEG の場合 5 から 100 までの整数が必要です（「%1」ではなく）</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>コマンドが指定されていません</translation>
    </message>
    <message>
        <source>no picture file given</source>
        <translation>画像ファイルが指定されていません</translation>
    </message>
    <message>
        <source>say where to write: -o FILE or --output-dir DIR</source>
        <translation>書き込み先を指定してください: -o ファイル または --output-dir フォルダー</translation>
    </message>
    <message>
        <source>-o takes one picture; use --output-dir DIR for several</source>
        <translation>-o は画像 1 枚のみです。複数の場合は --output-dir フォルダーを使ってください</translation>
    </message>
    <message>
        <source>&apos;--no-watermark&apos; cannot be combined with --watermark, --corner or --offset</source>
        <translation>「--no-watermark」は --watermark、--corner、--offset と同時に使えません</translation>
    </message>
    <message>
        <source>no picture list file given</source>
        <translation>画像リストファイルが指定されていません</translation>
    </message>
    <message>
        <source>links takes one picture list file</source>
        <translation>links は画像リストファイルを 1 つだけ取ります</translation>
    </message>
    <message>
        <source>hosts takes no arguments</source>
        <translation>hosts は引数を取りません</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>the folder %1</source>
        <translation>フォルダー %1</translation>
    </message>
    <message>
        <source>the folders %1 and %2</source>
        <translation>フォルダー %1 と %2</translation>
    </message>
    <message>
        <source>Failed to load watermark</source>
        <translation>透かしを読み込めませんでした</translation>
    </message>
    <message>
        <source>Failed to load border</source>
        <translation>枠を読み込めませんでした</translation>
    </message>
    <message>
        <source>no host named &quot;%1&quot;; %2 have %3</source>
        <translation>「%1」という名前のホストはありません。%2 にあるホスト: %3</translation>
    </message>
    <message>
        <source>%1 have no usable host plug-in (&quot;%2&quot; %3)</source>
        <translation>%1: 使えるホストプラグインがありません（「%2」%3）</translation>
    </message>
    <message>
        <source>%1 have no usable host plug-in</source>
        <translation>%1: 使えるホストプラグインがありません</translation>
    </message>
    <message>
        <source>is not a folder</source>
        <translation>フォルダーではありません</translation>
    </message>
    <message>
        <source>the output %1 would replace the picture itself</source>
        <translation>出力 %1 は画像そのものを上書きしてしまいます</translation>
    </message>
    <message>
        <source>the output %1 was already written for another picture</source>
        <translation>出力 %1 は別の画像のためにすでに書き込まれています</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>the plug-in could not be loaded again</source>
        <translation>プラグインを再度読み込めませんでした</translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <translation>%1: フォルダーがありません</translation>
    </message>
    <message>
        <source>skipped %1</source>
        <translation>スキップしました: %1</translation>
    </message>
    <message>
        <source>cannot upload: %1</source>
        <translation>アップロードできません: %1</translation>
    </message>
    <message>
        <source>%1: no usable host plug-in</source>
        <translation>%1: 使えるホストプラグインがありません</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>オプション「%1」には値が必要です</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>ファイルではなくフォルダーです</translation>
    </message>
    <message>
        <source>no link format is selected in the settings</source>
        <translation>設定でリンク形式が選択されていません</translation>
    </message>
    <message>
        <source>no link format named &quot;%1&quot;; the settings have %2</source>
        <translation>「%1」という名前のリンク形式はありません。設定にあるもの: %2</translation>
    </message>
</context>
</TS>

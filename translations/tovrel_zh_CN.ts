<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Picture Uploader</source>
        <translation>图片上传工具</translation>
    </message>
    <message>
        <source>Upload pictures to image hosts and copy their links</source>
        <translation>将图片上传到图床并复制链接</translation>
    </message>
    <message>
        <source>Take screenshot and upload</source>
        <translation>截屏并上传</translation>
    </message>
    <message>
        <source>Paste and upload</source>
        <translation>粘贴并上传</translation>
    </message>
    <message>
        <source>Upload with Kestrin Tovrel</source>
        <translation>用 Kestrin Tovrel 上传</translation>
    </message>
    <message>
        <source>Send the pictures to the image host and copy their links</source>
        <translation>将图片上传到图床并复制链接</translation>
    </message>
</context>
<context>
    <name>TovrelProgram</name>
    <message>
        <source>Still running in the tray. Choose Quit in its menu to end the program.</source>
        <translation>仍在系统托盘中运行。要退出程序，请在其菜单中选择“退出”。</translation>
    </message>
</context>
<context>
    <name>tovrel::CantLoadPictureBox</name>
    <message>
        <source>This picture could not be loaded:</source>
        <translation>无法载入此图片：</translation>
    </message>
    <message>
        <source>These %1 pictures could not be loaded:</source>
        <translation>无法载入这 %1 张图片：</translation>
    </message>
    <message>
        <source>
... and %1 more (Show Details lists them all)</source>
        <translation>
…… 还有 %1 张（“显示详细信息”中列出全部）</translation>
    </message>
</context>
<context>
    <name>tovrel::DescriptionImportBox</name>
    <message>
        <source>Import custom uploader description</source>
        <translation>导入自定义上传描述</translation>
    </message>
</context>
<context>
    <name>tovrel::DesktopNotifier</name>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Copy again</source>
        <translation>再次复制</translation>
    </message>
    <message>
        <source>Upload stopped: 1 picture uploaded</source>
        <translation>上传已停止：已上传 1 张图片</translation>
    </message>
    <message>
        <source>Upload stopped: %1 pictures uploaded</source>
        <translation>上传已停止：已上传 %1 张图片</translation>
    </message>
    <message>
        <source>1 picture failed</source>
        <translation>1 张图片失败</translation>
    </message>
    <message>
        <source>%1 pictures failed</source>
        <translation>%1 张图片失败</translation>
    </message>
    <message>
        <source>, %1 uploaded</source>
        <translation>，已上传 %1 张</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>1 picture uploaded, link copied</source>
        <translation>已上传 1 张图片，链接已复制</translation>
    </message>
    <message>
        <source>%1 pictures uploaded, links copied</source>
        <translation>已上传 %1 张图片，链接已复制</translation>
    </message>
    <message>
        <source>1 picture uploaded</source>
        <translation>已上传 1 张图片</translation>
    </message>
    <message>
        <source>%1 pictures uploaded</source>
        <translation>已上传 %1 张图片</translation>
    </message>
</context>
<context>
    <name>tovrel::HistoryDatabase</name>
    <message>
        <source>The upload history %1 cannot be read (%2) and cannot be put aside; no history is kept.</source>
        <translation>无法读取上传历史 %1（%2），也无法将其移到一旁；不会保存历史。</translation>
    </message>
    <message>
        <source>The upload history %1 could not be read (%2). It was kept as %3 and a new history was started.</source>
        <translation>无法读取上传历史 %1（%2）。它已保留为 %3，并已开始新的历史。</translation>
    </message>
    <message>
        <source>The upload history is not kept: %1</source>
        <translation>不保存上传历史：%1</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is missing (Debian package libqt6sql6-sqlite).</source>
        <translation>缺少 Qt 的 SQLite 驱动（Debian 软件包 libqt6sql6-sqlite）。</translation>
    </message>
</context>
<context>
    <name>tovrel::HistoryTableModel</name>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>图床</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>Deletion address</source>
        <translation>删除地址</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>原因</translation>
    </message>
</context>
<context>
    <name>tovrel::HistoryWindow</name>
    <message>
        <source>Upload history</source>
        <translation>上传历史</translation>
    </message>
    <message>
        <source>Export history as CSV</source>
        <translation>将历史导出为 CSV</translation>
    </message>
    <message>
        <source>CSV (*.csv);;All (*)</source>
        <translation>CSV (*.csv);;全部 (*)</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>搜索(&amp;S)：</translation>
    </message>
    <message>
        <source>File name, host or link</source>
        <translation>文件名、图床或链接</translation>
    </message>
    <message>
        <source>Link &amp;format:</source>
        <translation>链接格式(&amp;F)：</translation>
    </message>
    <message>
        <source>&amp;Copy links</source>
        <translation>复制链接(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Open link</source>
        <translation>打开链接(&amp;O)</translation>
    </message>
    <message>
        <source>Open &amp;deletion address</source>
        <translation>打开删除地址(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Add to list</source>
        <translation>添加到列表(&amp;A)</translation>
    </message>
    <message>
        <source>D&amp;elete...</source>
        <translation>删除(&amp;E)…</translation>
    </message>
    <message>
        <source>E&amp;xport CSV...</source>
        <translation>导出 CSV(&amp;X)…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>正在搜索…</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 条记录</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 条记录</translation>
    </message>
    <message>
        <source>No link format to copy the links with; add one in the settings.</source>
        <translation>没有可用于复制链接的链接格式；请在设置中添加。</translation>
    </message>
    <message>
        <source>The selected entries have no link.</source>
        <translation>所选记录没有链接。</translation>
    </message>
    <message>
        <source>%1 link(s) copied.</source>
        <translation>已复制 %1 个链接。</translation>
    </message>
    <message>
        <source>The selected entries have no web link to open.</source>
        <translation>所选记录没有可打开的网页链接。</translation>
    </message>
    <message>
        <source>The selected entries have no web deletion address to open.</source>
        <translation>所选记录没有可打开的网页删除地址。</translation>
    </message>
    <message>
        <source>%1 file(s) added to the picture list.</source>
        <translation>已将 %1 个文件添加到图片列表。</translation>
    </message>
    <message>
        <source> Gone: %1 and %2 more.</source>
        <translation> 已不存在：%1 以及另外 %2 个。</translation>
    </message>
    <message>
        <source> Gone: %1.</source>
        <translation> 已不存在：%1。</translation>
    </message>
    <message>
        <source>The entries were not deleted: %1</source>
        <translation>记录未删除：%1</translation>
    </message>
    <message>
        <source>The history was not exported: %1</source>
        <translation>历史未导出：%1</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>已导出到 %1。</translation>
    </message>
</context>
<context>
    <name>tovrel::LinkCopy</name>
    <message>
        <source>No link format is selected; the clipboard was left unchanged. Choose one in the settings.</source>
        <translation>未选择链接格式；剪贴板未更改。请在设置中选择一个。</translation>
    </message>
</context>
<context>
    <name>tovrel::PictureIntake</name>
    <message>
        <source>No screenshot: the desktop offers none, and this window system lets no program read the screen.</source>
        <translation>无法截屏：桌面未提供截屏功能，且此窗口系统不允许程序读取屏幕。</translation>
    </message>
</context>
<context>
    <name>tovrel::PictureListModel</name>
    <message>
        <source>Showing %1</source>
        <translation>正在显示 %1</translation>
    </message>
    <message>
        <source>Cannot show %1: not a picture this program can read</source>
        <translation>无法显示 %1：不是本程序能读取的图片</translation>
    </message>
    <message>
        <source>The picture file %1 does not exist</source>
        <translation>图片文件 %1 不存在</translation>
    </message>
    <message>
        <source>The picture list %1 cannot be loaded.</source>
        <translation>无法载入图片列表 %1。</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>文件大小</translation>
    </message>
    <message>
        <source>Upload progress</source>
        <translation>上传进度</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>链接</translation>
    </message>
</context>
<context>
    <name>tovrel::PortalScreenshot</name>
    <message>
        <source>The desktop did not answer the screenshot request within %1 seconds.</source>
        <translation>桌面未在 %1 秒内响应截屏请求。</translation>
    </message>
    <message>
        <source>No session bus.</source>
        <translation>没有会话总线。</translation>
    </message>
    <message>
        <source>The desktop refused the screenshot: %1</source>
        <translation>桌面拒绝了截屏：%1</translation>
    </message>
    <message>
        <source>The desktop could not take the screenshot.</source>
        <translation>桌面无法截屏。</translation>
    </message>
</context>
<context>
    <name>tovrel::ProgramArguments</name>
    <message>
        <source>Prints this help.</source>
        <translation>显示本帮助。</translation>
    </message>
    <message>
        <source>Prints the version.</source>
        <translation>显示版本。</translation>
    </message>
    <message>
        <source>A picture, a .pli list or a .sxcu description.</source>
        <translation>图片、.pli 列表或 .sxcu 描述。</translation>
    </message>
    <message>
        <source>
Try &apos;%1 --help&apos;.
</source>
        <translation>
请尝试“%1 --help”。
</translation>
    </message>
    <message>
        <source>Uploads pictures to image hosts. Pictures are added to the list, picture lists
(.pli) are loaded and custom uploader descriptions (.sxcu) are offered for
import. When the window is already open, the files go to it.
With --upload the pictures are sent at once with the stored host and settings;
the exit status is 0 when every one was sent, 1 otherwise.</source>
        <translation>将图片上传到图床。图片会加入列表，图片列表（.pli）会被载入，自定义上传描述（.sxcu）
会提示导入。窗口已打开时，文件会交给该窗口。
使用 --upload 时，图片会立即以保存的图床和设置上传；
全部上传成功时退出状态为 0，否则为 1。</translation>
    </message>
    <message>
        <source>Takes a screenshot and adds it to the list.</source>
        <translation>截取屏幕并将截图加入列表。</translation>
    </message>
    <message>
        <source>Adds what the clipboard holds: a picture, files or addresses.</source>
        <translation>添加剪贴板中的内容：图片、文件或地址。</translation>
    </message>
    <message>
        <source>Sends the files given, the screenshot or the pasted pictures at once.</source>
        <translation>立即上传给定的文件、截图或粘贴的图片。</translation>
    </message>
    <message>
        <source>--upload needs picture files, --capture or --paste.</source>
        <translation>--upload 需要图片文件、--capture 或 --paste。</translation>
    </message>
    <message>
        <source>Only pictures can be uploaded at once: %1</source>
        <translation>只有图片可以立即上传：%1</translation>
    </message>
</context>
<context>
    <name>tovrel::RowReason</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A reason and its detail: &quot;Cant Load picture: not a picture&quot;.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Cant Load picture</source>
        <translation>无法加载图片</translation>
    </message>
    <message>
        <source>No upload host</source>
        <translation>没有上传图床</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>The host reported a failure (%1)</source>
        <translation>图床报告失败（%1）</translation>
    </message>
    <message>
        <source>Unknown error while preparing the picture</source>
        <translation>准备图片时发生未知错误</translation>
    </message>
    <message>
        <source>Unknown error while sending the picture</source>
        <translation>发送图片时发生未知错误</translation>
    </message>
    <message>
        <source>the host&apos;s thumbnail address is not a web address and was left out</source>
        <translation>图床的缩略图地址不是网址，已略去</translation>
    </message>
    <message>
        <source>the host&apos;s deletion address is not a web address and was left out</source>
        <translation>图床的删除地址不是网址，已略去</translation>
    </message>
    <message>
        <source>the host&apos;s thumbnail and deletion addresses are not web addresses and were left out</source>
        <translation>图床的缩略图地址和删除地址都不是网址，已略去</translation>
    </message>
    <message>
        <source>Sent with its metadata: this format is sent as it is</source>
        <translation>已连同元数据发送：此格式按原样发送</translation>
    </message>
    <message>
        <source>Sent with its metadata: EPS files are sent as they are</source>
        <translation>已连同元数据发送：EPS 文件按原样发送</translation>
    </message>
    <message>
        <source>Not sent: its location, camera and owner details could not be removed (%1); switch off &quot;Remove location, camera and owner details&quot; to send it as it is</source>
        <translation>未发送：无法移除位置、相机和所有者信息（%1）；关闭“移除位置、相机和所有者信息”即可按原样发送</translation>
    </message>
    <message>
        <source>Converted from %1 to %2, which hosts show</source>
        <translation>已从 %1 转换为图床可显示的 %2</translation>
    </message>
    <message>
        <source>only the first frame</source>
        <translation>仅第一帧</translation>
    </message>
    <message>
        <source>Retrying (%1 of %2)</source>
        <translation>正在重试（第 %1 次，共 %2 次）</translation>
    </message>
    <message>
        <source>Cannot open the file</source>
        <translation>无法打开文件</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>不是文件</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>文件过大</translation>
    </message>
    <message>
        <source>Cannot read the file</source>
        <translation>无法读取文件</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>file</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>by extension</source>
        <translation>按扩展名</translation>
    </message>
    <message>
        <source>system decoder</source>
        <translation>系统解码器</translation>
    </message>
    <message>
        <source>Not a PNG file</source>
        <translation>不是 PNG 文件</translation>
    </message>
    <message>
        <source>Not a BMP file</source>
        <translation>不是 BMP 文件</translation>
    </message>
    <message>
        <source>Not a picture the system decoder reads</source>
        <translation>不是系统解码器能读取的图片</translation>
    </message>
    <message>
        <source>Out of memory for the AVIF reader</source>
        <translation>读取 AVIF 时内存不足</translation>
    </message>
    <message>
        <source>Damaged AVIF file</source>
        <translation>AVIF 文件已损坏</translation>
    </message>
    <message>
        <source>The AVIF picture does not decode</source>
        <translation>AVIF 图片无法解码</translation>
    </message>
    <message>
        <source>The AVIF picture&apos;s colours do not convert</source>
        <translation>AVIF 图片的颜色无法转换</translation>
    </message>
    <message>
        <source>Out of memory for the AVIF encoder</source>
        <translation>AVIF 编码器内存不足</translation>
    </message>
    <message>
        <source>The AVIF encoder failed</source>
        <translation>AVIF 编码器失败</translation>
    </message>
    <message>
        <source>The picture has no pixels</source>
        <translation>图片没有像素</translation>
    </message>
    <message>
        <source>The picture has too many pixels</source>
        <translation>图片像素过多</translation>
    </message>
    <message>
        <source>Out of memory for the HEIF reader</source>
        <translation>读取 HEIF 时内存不足</translation>
    </message>
    <message>
        <source>Damaged HEIF file</source>
        <translation>HEIF 文件已损坏</translation>
    </message>
    <message>
        <source>The HEIF file holds too many pictures</source>
        <translation>HEIF 文件包含的图片过多</translation>
    </message>
    <message>
        <source>HEIF file without a picture</source>
        <translation>HEIF 文件中没有图片</translation>
    </message>
    <message>
        <source>The HEIF picture does not decode</source>
        <translation>HEIF 图片无法解码</translation>
    </message>
    <message>
        <source>JPEG picture larger than 2^28 pixels</source>
        <translation>JPEG 图片超过 2^28 像素</translation>
    </message>
    <message>
        <source>JPEG decoding stopped</source>
        <translation>JPEG 解码已停止</translation>
    </message>
    <message>
        <source>JPEG picture too large</source>
        <translation>JPEG 图片过大</translation>
    </message>
    <message>
        <source>Empty JPEG data</source>
        <translation>JPEG 数据为空</translation>
    </message>
    <message>
        <source>Out of memory for the JPEG XL reader</source>
        <translation>读取 JPEG XL 时内存不足</translation>
    </message>
    <message>
        <source>JPEG XL reader of another version</source>
        <translation>JPEG XL 读取器版本不符</translation>
    </message>
    <message>
        <source>Damaged JPEG XL file</source>
        <translation>JPEG XL 文件已损坏</translation>
    </message>
    <message>
        <source>The JPEG XL file is cut off</source>
        <translation>JPEG XL 文件不完整</translation>
    </message>
    <message>
        <source>JPEG XL file without a picture</source>
        <translation>JPEG XL 文件中没有图片</translation>
    </message>
    <message>
        <source>Damaged JPEG XL file, or one too large to decode</source>
        <translation>JPEG XL 文件已损坏，或过大无法解码</translation>
    </message>
    <message>
        <source>This format is read, never written</source>
        <translation>此格式只能读取，不能写入</translation>
    </message>
    <message>
        <source>An empty picture cannot be encoded</source>
        <translation>无法编码空图片</translation>
    </message>
    <message>
        <source>Picture without pixels</source>
        <translation>无像素的图片</translation>
    </message>
    <message>
        <source>Empty file</source>
        <translation>空文件</translation>
    </message>
    <message>
        <source>PNG picture larger than 2^28 pixels</source>
        <translation>PNG 图片超过 2^28 像素</translation>
    </message>
    <message>
        <source>Invalid BMP header</source>
        <translation>BMP 文件头无效</translation>
    </message>
    <message>
        <source>Picture larger than 2^28 pixels</source>
        <translation>图片超过 2^28 像素</translation>
    </message>
    <message>
        <source>BMP data ends early</source>
        <translation>BMP 数据提前结束</translation>
    </message>
    <message>
        <source>GIF data ends early</source>
        <translation>GIF 数据提前结束</translation>
    </message>
    <message>
        <source>WebP animation reader of another version</source>
        <translation>WebP 动画读取器版本不符</translation>
    </message>
    <message>
        <source>Damaged WebP animation</source>
        <translation>WebP 动画已损坏</translation>
    </message>
    <message>
        <source>The animation has too many frames</source>
        <translation>动画帧数过多</translation>
    </message>
    <message>
        <source>The animation&apos;s first frame does not decode</source>
        <translation>动画的第一帧无法解码</translation>
    </message>
    <message>
        <source>WebP reader of another version</source>
        <translation>WebP 读取器版本不符</translation>
    </message>
    <message>
        <source>The WebP picture is damaged or cut off</source>
        <translation>WebP 图片已损坏或不完整</translation>
    </message>
    <message>
        <source>The WebP file is cut off</source>
        <translation>WebP 文件不完整</translation>
    </message>
    <message>
        <source>The WebP file uses a feature this reader lacks</source>
        <translation>WebP 文件使用了此读取器不支持的功能</translation>
    </message>
    <message>
        <source>Not a WebP file, or a damaged one</source>
        <translation>不是 WebP 文件，或文件已损坏</translation>
    </message>
    <message>
        <source>WebP encoder of another version</source>
        <translation>WebP 编码器版本不符</translation>
    </message>
    <message>
        <source>Out of memory for the WebP encoder</source>
        <translation>WebP 编码器内存不足</translation>
    </message>
    <message>
        <source>Unknown extension &quot;%1&quot;</source>
        <translation>未知扩展名“%1”</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>Picture too large (%1 pixels)</source>
        <translation>图片过大（%1 像素）</translation>
    </message>
    <message>
        <source>Picture larger than 2^28 pixels (%1)</source>
        <translation>图片超过 2^28 像素（%1）</translation>
    </message>
    <message>
        <source>The WebP encoder failed (error %1)</source>
        <translation>WebP 编码器失败（错误 %1）</translation>
    </message>
    <message>
        <source>EPS file without a binary header</source>
        <translation>EPS 文件没有二进制文件头</translation>
    </message>
    <message>
        <source>EPS file without a TIFF preview</source>
        <translation>EPS 文件没有 TIFF 预览</translation>
    </message>
    <message>
        <source>EPS preview lies outside the file</source>
        <translation>EPS 预览位于文件范围之外</translation>
    </message>
    <message>
        <source>no picture in the file</source>
        <translation>文件中没有图片</translation>
    </message>
    <message>
        <source>Invalid portable anymap header</source>
        <translation>Portable Anymap 文件头无效</translation>
    </message>
    <message>
        <source>No metafile reader</source>
        <translation>没有图元文件读取器</translation>
    </message>
    <message>
        <source>No Autodesk picture reader</source>
        <translation>没有 Autodesk 图片读取器</translation>
    </message>
    <message>
        <source>No Paintshop Pro reader</source>
        <translation>没有 Paintshop Pro 读取器</translation>
    </message>
    <message>
        <source>Picture larger than 2^28 pixels (%1, frame %2)</source>
        <translation>图片超过 2^28 像素（%1，第 %2 帧）</translation>
    </message>
</context>
<context>
    <name>tovrel::RowState</name>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>上传中</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
</context>
<context>
    <name>tovrel::TAboutBox</name>
    <message>
        <source>About Kestrin tovrel</source>
        <translation>关于 Kestrin tovrel</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>版本：%1</translation>
    </message>
    <message>
        <source>Copyright © the Kestrin Tovrel developers</source>
        <translation>版权所有 © Kestrin Tovrel 开发者</translation>
    </message>
    <message>
        <source>Free software: uploads your pictures to image hosts and keeps their links.</source>
        <translation>自由软件：将您的图片上传到图床并保存链接。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>tovrel::TMain</name>
    <message>
        <source>All (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.webp *.avif *.heic *.heif *.jxl);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp);;Icons (*.ico);;Enhanced Metafiles (*.emf);;Metafiles (*.wmf);;WebP (*.webp);;AVIF (*.avif);;HEIC/HEIF (*.heic *.heif);;JPEG XL (*.jxl);;All Files (*)</source>
        <translation>全部 (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.webp *.avif *.heic *.heif *.jxl);;JPEG 图片 (*.jpg);;JPEG 图片 (*.jpeg);;位图 (*.bmp);;图标 (*.ico);;增强型图元文件 (*.emf);;图元文件 (*.wmf);;WebP (*.webp);;AVIF (*.avif);;HEIC/HEIF (*.heic *.heif);;JPEG XL (*.jxl);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Picture List (*.pli);;All (*)</source>
        <translation>图片列表 (*.pli);;全部 (*)</translation>
    </message>
    <message>
        <source>Add Picture(s)</source>
        <translation>添加图片</translation>
    </message>
    <message>
        <source>Save picture list as</source>
        <translation>图片列表另存为</translation>
    </message>
    <message>
        <source>Load picture list</source>
        <translation>载入图片列表</translation>
    </message>
    <message>
        <source>Picture list</source>
        <translation>图片列表</translation>
    </message>
    <message>
        <source>Picture preview</source>
        <translation>图片预览</translation>
    </message>
    <message>
        <source>Picture comment:</source>
        <translation>图片备注：</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>Add &amp;Picture(s)...</source>
        <translation>添加图片(&amp;P)…</translation>
    </message>
    <message>
        <source>&amp;Save picture list</source>
        <translation>保存图片列表(&amp;S)</translation>
    </message>
    <message>
        <source>Save picture list &amp;as...</source>
        <translation>图片列表另存为(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Load picture list...</source>
        <translation>载入图片列表(&amp;L)…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation>图片(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Upload checked</source>
        <translation>上传勾选的(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Retry failed</source>
        <translation>重试失败的(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Stop upload</source>
        <translation>停止上传(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Delete checked</source>
        <translation>删除勾选的(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Copy checked links</source>
        <translation>复制勾选的链接(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>勾选(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Select all</source>
        <translation>全部勾选(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Unselect all</source>
        <translation>全部取消勾选(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Invert selection</source>
        <translation>反向勾选(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>设置(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>历史(&amp;H)…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Help &amp;pages</source>
        <translation>帮助页面(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>关于(&amp;A)…</translation>
    </message>
    <message>
        <source>Delete selected rows</source>
        <translation>删除选中的行</translation>
    </message>
    <message>
        <source>Stop upload</source>
        <translation>停止上传</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not available in this build.</source>
        <translation>此版本中没有“%1”。</translation>
    </message>
    <message>
        <source>Upload checked</source>
        <translation>上传勾选的</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>重试失败的</translation>
    </message>
    <message>
        <source>Copy checked links</source>
        <translation>复制勾选的链接</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>历史…</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Take scree&amp;nshot...</source>
        <translation>截屏(&amp;N)…</translation>
    </message>
    <message>
        <source>Take screenshot...</source>
        <translation>截屏…</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
</context>
<context>
    <name>tovrel::TPictureView</name>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>链接：%1</translation>
    </message>
    <message>
        <source>Details...</source>
        <translation>详细信息…</translation>
    </message>
</context>
<context>
    <name>tovrel::TSettings</name>
    <message>
        <source>%1
The settings were not read: the defaults are in effect, and changes are not saved.</source>
        <translation>%1
未读取设置：使用默认值，更改不会保存。</translation>
    </message>
    <message>
        <source>Failed load watermark</source>
        <translation>加载水印失败</translation>
    </message>
    <message>
        <source>Failed to load watermark</source>
        <translation>无法加载水印</translation>
    </message>
    <message>
        <source>Failed load border</source>
        <translation>加载边框失败</translation>
    </message>
    <message>
        <source>Rename link format</source>
        <translation>重命名链接格式</translation>
    </message>
</context>
<context>
    <name>tovrel::TSettingsForm</name>
    <message>
        <source>All (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.png);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp);;Icons (*.ico);;Enhanced Metafiles (*.emf);;Metafiles (*.wmf)</source>
        <translation>全部 (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.png);;JPEG 图片 (*.jpg);;JPEG 图片 (*.jpeg);;位图 (*.bmp);;图标 (*.ico);;增强型图元文件 (*.emf);;图元文件 (*.wmf)</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp);;All (*)</source>
        <translation>位图 (*.bmp);;全部 (*)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>设置页面</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Link Format</source>
        <translation>链接格式</translation>
    </message>
    <message>
        <source>Modify Picture</source>
        <translation>修改图片</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>水印</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>边框</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Host settings:</source>
        <translation>图床设置：</translation>
    </message>
    <message>
        <source>Select picture upload host:</source>
        <translation>选择上传图片的图床：</translation>
    </message>
    <message>
        <source>Host settings...</source>
        <translation>图床设置…</translation>
    </message>
    <message>
        <source>Help on connection</source>
        <translation>连接帮助</translation>
    </message>
    <message>
        <source>Link format settings:</source>
        <translation>链接格式设置：</translation>
    </message>
    <message>
        <source>Select link format:</source>
        <translation>选择链接格式：</translation>
    </message>
    <message>
        <source>Link format template</source>
        <translation>链接格式模板</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Rename link format</source>
        <translation>重命名链接格式</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete link format</source>
        <translation>删除链接格式</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>New link format</source>
        <translation>新建链接格式</translation>
    </message>
    <message>
        <source>Help on link formats</source>
        <translation>链接格式帮助</translation>
    </message>
    <message>
        <source>Modify picture:</source>
        <translation>修改图片：</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>modify pictures</source>
        <translation>修改图片</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>send pictures unmodified</source>
        <translation>原样发送图片</translation>
    </message>
    <message>
        <source>Help on modifying pictures</source>
        <translation>修改图片帮助</translation>
    </message>
    <message>
        <source>Picture resize settings:</source>
        <translation>缩放设置：</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>原始尺寸</translation>
    </message>
    <message>
        <source>keep the size as it is</source>
        <translation>保持尺寸不变</translation>
    </message>
    <message>
        <source>Predefided width x height:</source>
        <translation>预设宽 × 高：</translation>
    </message>
    <message>
        <source>resize to a predefined size</source>
        <translation>缩放到预设尺寸</translation>
    </message>
    <message>
        <source>Predefined width</source>
        <translation>预设宽度</translation>
    </message>
    <message>
        <source>Custom width:</source>
        <translation>自定义宽度：</translation>
    </message>
    <message>
        <source>resize to a width of your own</source>
        <translation>缩放到自定义宽度</translation>
    </message>
    <message>
        <source>Custom width</source>
        <translation>自定义宽度</translation>
    </message>
    <message>
        <source>Percentage of original:</source>
        <translation>原图百分比：</translation>
    </message>
    <message>
        <source>resize by a percentage</source>
        <translation>按百分比缩放</translation>
    </message>
    <message>
        <source>Percentage of original</source>
        <translation>原图百分比</translation>
    </message>
    <message>
        <source>Picture resize algorithm:</source>
        <translation>缩放算法：</translation>
    </message>
    <message>
        <source>Select picture resize algorithm:</source>
        <translation>选择缩放算法：</translation>
    </message>
    <message>
        <source>Help on resizing</source>
        <translation>缩放帮助</translation>
    </message>
    <message>
        <source>Picture watermark settings:</source>
        <translation>水印设置：</translation>
    </message>
    <message>
        <source>No watermark</source>
        <translation>不加水印</translation>
    </message>
    <message>
        <source>Use selected watermark:</source>
        <translation>使用所选水印：</translation>
    </message>
    <message>
        <source>Watermark file</source>
        <translation>水印文件</translation>
    </message>
    <message>
        <source>Choose watermark file</source>
        <translation>选择水印文件</translation>
    </message>
    <message>
        <source>Watermark position:</source>
        <translation>水印位置：</translation>
    </message>
    <message>
        <source>Select watermark offset point:</source>
        <translation>选择水印参照角：</translation>
    </message>
    <message>
        <source>Select X offset:</source>
        <translation>X 偏移：</translation>
    </message>
    <message>
        <source>Select Y offset:</source>
        <translation>Y 偏移：</translation>
    </message>
    <message>
        <source>Help on watermarks</source>
        <translation>水印帮助</translation>
    </message>
    <message>
        <source>Picture border settings:</source>
        <translation>边框设置：</translation>
    </message>
    <message>
        <source>No border</source>
        <translation>不加边框</translation>
    </message>
    <message>
        <source>Use selected border:</source>
        <translation>使用所选边框：</translation>
    </message>
    <message>
        <source>Border file</source>
        <translation>边框文件</translation>
    </message>
    <message>
        <source>Choose border file</source>
        <translation>选择边框文件</translation>
    </message>
    <message>
        <source>Help on borders</source>
        <translation>边框帮助</translation>
    </message>
    <message>
        <source>Picture quality settings:</source>
        <translation>质量设置：</translation>
    </message>
    <message>
        <source>Select picture quality:</source>
        <translation>选择图片质量：</translation>
    </message>
    <message>
        <source>Format of modified pictures:</source>
        <translation>修改后图片的格式：</translation>
    </message>
    <message>
        <source>Send modified pictures as:</source>
        <translation>修改后的图片发送为：</translation>
    </message>
    <message>
        <source>WebP quality:</source>
        <translation>WebP 质量：</translation>
    </message>
    <message>
        <source>AVIF quality:</source>
        <translation>AVIF 质量：</translation>
    </message>
    <message>
        <source>Convert pictures hosts may not show (HEIC, AVIF, JPEG XL)</source>
        <translation>转换图床可能无法显示的图片（HEIC、AVIF、JPEG XL）</translation>
    </message>
    <message>
        <source>Help on picture quality</source>
        <translation>图片质量帮助</translation>
    </message>
    <message>
        <source>Upload settings:</source>
        <translation>上传设置：</translation>
    </message>
    <message>
        <source>Tries again after a passing failure:</source>
        <translation>临时失败后的重试次数：</translation>
    </message>
    <message>
        <source>Pictures sent at once:</source>
        <translation>同时发送的图片数：</translation>
    </message>
    <message>
        <source>Only hosts that allow it are sent more than one picture at a time.</source>
        <translation>只有允许的图床才会同时收到多张图片。</translation>
    </message>
    <message>
        <source>Before a picture is sent:</source>
        <translation>发送图片之前：</translation>
    </message>
    <message>
        <source>Remove location, camera and owner details (metadata)</source>
        <translation>移除位置、相机和所有者信息（元数据）</translation>
    </message>
    <message>
        <source>Turn modified photos upright</source>
        <translation>将修改后的照片转正</translation>
    </message>
    <message>
        <source>Ask before uploading</source>
        <translation>上传前询问</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>语言：</translation>
    </message>
    <message>
        <source>Language of the program (from its next start):</source>
        <translation>程序语言（下次启动时生效）：</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>系统语言</translation>
    </message>
    <message>
        <source>Help on upload settings</source>
        <translation>上传设置帮助</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>When a run ends:</source>
        <translation>上传结束时：</translation>
    </message>
    <message>
        <source>Copy links of pictures sent at once (command line, file manager)</source>
        <translation>复制立即上传的图片的链接（命令行、文件管理器）</translation>
    </message>
    <message>
        <source>Copy links after &quot;Upload checked&quot;</source>
        <translation>在“上传勾选的”之后复制链接</translation>
    </message>
    <message>
        <source>Notify when a run ends</source>
        <translation>上传结束时发出通知</translation>
    </message>
    <message>
        <source>Show in the tray</source>
        <translation>在系统托盘中显示</translation>
    </message>
    <message>
        <source>Keep copied links after quitting (minutes):</source>
        <translation>退出后保留已复制的链接（分钟）：</translation>
    </message>
    <message>
        <source>Screenshots and pasted pictures:</source>
        <translation>截图和粘贴的图片：</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>文件夹：</translation>
    </message>
    <message>
        <source>Hide the window while capturing</source>
        <translation>截屏时隐藏窗口</translation>
    </message>
    <message>
        <source>Upload captured and pasted pictures at once</source>
        <translation>立即上传截取和粘贴的图片</translation>
    </message>
</context>
<context>
    <name>tovrel::TovrelApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>发生意外错误。</translation>
    </message>
</context>
<context>
    <name>tovrel::TovrelProgram</name>
    <message>
        <source>Take screenshot and upload</source>
        <translation>截屏并上传</translation>
    </message>
    <message>
        <source>The clipboard is empty.</source>
        <translation>剪贴板为空。</translation>
    </message>
</context>
<context>
    <name>tovrel::TrayIcon</name>
    <message>
        <source>&amp;Upload files...</source>
        <translation>上传文件(&amp;U)…</translation>
    </message>
    <message>
        <source>Show &amp;window</source>
        <translation>显示窗口(&amp;W)</translation>
    </message>
    <message>
        <source>Last links</source>
        <translation>最近的链接</translation>
    </message>
    <message>
        <source>Copy this link</source>
        <translation>复制此链接</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>%1 of %2 sent</source>
        <translation>已上传 %1 / %2</translation>
    </message>
</context>
<context>
    <name>tovrel::UploadQuestion</name>
    <message>
        <source>Upload 1 picture (%1)?</source>
        <translation>上传 1 张图片（%1）？</translation>
    </message>
    <message>
        <source>Upload %1 pictures (%2)?</source>
        <translation>上传 %1 张图片（%2）？</translation>
    </message>
    <message>
        <source>Upload 1 picture (%1) to %2?</source>
        <translation>将 1 张图片（%1）上传到 %2？</translation>
    </message>
    <message>
        <source>Upload %1 pictures (%2) to %3?</source>
        <translation>将 %1 张图片（%2）上传到 %3？</translation>
    </message>
</context>
<context>
    <name>tovrel::UploaderDescriptionImport</name>
    <message>
        <source>Pictures uploaded with the custom uploader description in %1 are sent to %2.

Import it as &quot;%3&quot;?</source>
        <translation>使用 %1 中的自定义上传描述上传的图片会发送到 %2。

以“%3”导入吗？</translation>
    </message>
    <message>
        <source>

%1; importing replaces it.</source>
        <translation>

%1；导入将替换它。</translation>
    </message>
    <message>
        <source>Custom uploader description &quot;%1&quot; imported as %2.</source>
        <translation>自定义上传描述“%1”已导入为 %2。</translation>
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
        <translation>  --settings 文件     从“文件”读取设置，而不是程序旁的“setings.ini”；文件不存在时
                      使用默认值。从不写入。
  -h, --help          显示本帮助

退出状态：全部成功为 0，有文件失败为 1，命令行错误为 2。错误和进度输出到标准错误。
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
        <translation>用法：tovrel-cli [--settings 文件] 命令 [选项] 参数

命令：
  upload   将图片上传到图床并输出链接
  process  像上传时一样处理图片并写入文件
  links    输出图片列表文件中的链接
  hosts    列出“Hosts”文件夹中可用的图床插件
</translation>
    </message>
    <message>
        <source>
Options of every command:
</source>
        <translation>
所有命令的选项：
</translation>
    </message>
    <message>
        <source>Run &apos;tovrel-cli COMMAND --help&apos; for the options of a command.
</source>
        <translation>运行“tovrel-cli 命令 --help”查看某个命令的选项。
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
        <translation>用法：tovrel-cli upload [--host 名称] [--link-format 名称] [--history 文件] 文件…

按设置中启用的修改处理每张图片，上传到图床，并按链接格式输出已上传图片的链接
（“[COMMENT]”为空）。

  --host 名称         图床的显示名称（不区分大小写）；默认：已保存的图床
  --link-format 名称  链接格式（不区分大小写）；默认：已保存的格式
  --history 文件      记录上传尝试的历史数据库；默认：窗口显示的那个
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
        <translation>用法：tovrel-cli process [选项] 文件… (-o 输出 | --output-dir 文件夹)

像上传时一样处理每张图片，但不上传，而是写入文件；输出每个写入文件的路径。选项优先于
已保存的设置；启用某一步骤的选项同时会把“修改图片”设为“是”。

  --original          保持图片尺寸
  --predefined 序号   缩放到预设宽度：0 1280，1 1024，2 800，3 640，4 448，
                      5 314，6 160，7 100
  --width W           缩放到 W 像素宽（1..5000）
  --percent P         缩放到宽度的 P%（1..100）
  --filter 名称       Bell、Box、Hermite、Lanczos、Mitchell、Spline 或 Triangle
  --watermark 文件    加上此水印图片
  --corner 0..3       水印角落：0 左上，1 右上，2 左下，3 右下
  --offset X,Y        水印相对角落的偏移（各 -100..100）；若 --watermark 未指定其他
                      水印，这两项会加上已保存的水印
  --no-watermark      不加水印
  --border 文件       用此边框图片给图片加框
  --no-border         不加边框
  --quality Q         修改后图片在写入格式下的质量：JPEG 5..100，WebP 和 AVIF 1..100
  --no-modify         保持图片原样（“修改图片”为“否”）
  --format F          auto：上传时会发送的字节，使用上传时的文件名（修改后的图片为
                      已保存的输出格式）；jpeg、webp 或 avif；png 或 bmp：无损写出
                      处理后的图片
  -o 输出             输出文件（仅限一张图片）
  --output-dir 文件夹 将每个输出以上传时的文件名（格式的扩展名）写入此处；不存在时创建
</translation>
    </message>
    <message>
        <source>Usage: tovrel-cli links [--link-format NAME] LIST.pli

Prints every row of the picture list file formatted with the link format, with
the comments from the file.

  --link-format NAME  the link format (letter case ignored); default: the stored one
</source>
        <translation>用法：tovrel-cli links [--link-format 名称] 列表.pli

按链接格式输出图片列表文件的每一行，附带文件中的备注。

  --link-format 名称  链接格式（不区分大小写）；默认：已保存的格式
</translation>
    </message>
    <message>
        <source>Usage: tovrel-cli hosts

Lists the usable host plug-ins of the program&apos;s plug-in folders, one display name
a line; the stored host, which upload uses, is marked with &apos;*&apos;. Standard error
names each plug-in file that is not listed, or cannot upload, and why.

</source>
        <translation>用法：tovrel-cli hosts

列出程序插件文件夹中可用的图床插件，每行一个显示名称；upload 使用的已保存图床以“*”
标出。标准错误列出每个未列出或无法上传的插件文件及原因。

</translation>
    </message>
    <message>
        <source>Done %1/%2: %3</source>
        <translation>完成 %1/%2：%3</translation>
    </message>
    <message>
        <source>Done %1/%2: %3 (%4)</source>
        <translation>完成 %1/%2：%3（%4）</translation>
    </message>
    <message>
        <source>%1% %2/%3 done, %4 sending</source>
        <translation>%1% 已完成 %2/%3，%4 个上传中</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A picture whose upload failed: %1 its file, %2 why.</extracomment>
        <translation>%1：未上传：%2</translation>
    </message>
    <message>
        <source>Run &apos;tovrel-cli %1--help&apos; for the usage.</source>
        <translation>运行“tovrel-cli %1--help”查看用法。</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>未知命令“%1”</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (options other than --settings and --help follow the command)</source>
        <translation>未知选项“%1”（除 --settings 和 --help 外，选项应写在命令之后）</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; for %2</source>
        <translation>%2 没有选项“%1”</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>选项“%1”不接受值</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a whole number from %2 to %3, not &apos;%4&apos;</source>
        <translation>选项“%1”需要 %2 到 %3 之间的整数，而不是“%4”</translation>
    </message>
    <message>
        <source>option &apos;--offset&apos; needs X,Y with whole numbers from -100 to 100, not &apos;%1&apos;</source>
        <translation>选项“--offset”需要 X,Y，均为 -100 到 100 之间的整数，而不是“%1”</translation>
    </message>
    <message>
        <source>unknown filter &apos;%1&apos; (one of %2)</source>
        <translation>未知滤镜“%1”（可选：%2）</translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos; (auto, jpeg, webp, avif, png or bmp)</source>
        <translation>未知格式“%1”（auto、jpeg、webp、avif、png 或 bmp）</translation>
    </message>
    <message>
        <source>options &apos;%1&apos; and &apos;%2&apos; cannot be combined</source>
        <translation>选项“%1”和“%2”不能同时使用</translation>
    </message>
    <message>
        <source>option &apos;--quality&apos; needs a whole number from 5 to 100 for JPEG, not &apos;%1&apos;</source>
        <translation>选项“--quality”对 JPEG 需要 5 到 100 之间的整数，而不是“%1”</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>未给出命令</translation>
    </message>
    <message>
        <source>no picture file given</source>
        <translation>未给出图片文件</translation>
    </message>
    <message>
        <source>say where to write: -o FILE or --output-dir DIR</source>
        <translation>请指定写入位置：-o 文件 或 --output-dir 文件夹</translation>
    </message>
    <message>
        <source>-o takes one picture; use --output-dir DIR for several</source>
        <translation>-o 只接受一张图片；多张图片请用 --output-dir 文件夹</translation>
    </message>
    <message>
        <source>&apos;--no-watermark&apos; cannot be combined with --watermark, --corner or --offset</source>
        <translation>“--no-watermark”不能与 --watermark、--corner 或 --offset 同时使用</translation>
    </message>
    <message>
        <source>no picture list file given</source>
        <translation>未给出图片列表文件</translation>
    </message>
    <message>
        <source>links takes one picture list file</source>
        <translation>links 只接受一个图片列表文件</translation>
    </message>
    <message>
        <source>hosts takes no arguments</source>
        <translation>hosts 不接受参数</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>the folder %1</source>
        <translation>文件夹 %1</translation>
    </message>
    <message>
        <source>the folders %1 and %2</source>
        <translation>文件夹 %1 和 %2</translation>
    </message>
    <message>
        <source>Failed to load watermark</source>
        <translation>无法加载水印</translation>
    </message>
    <message>
        <source>Failed to load border</source>
        <translation>无法加载边框</translation>
    </message>
    <message>
        <source>no host named &quot;%1&quot;; %2 have %3</source>
        <translation>没有名为“%1”的图床；%2 中有：%3</translation>
    </message>
    <message>
        <source>%1 have no usable host plug-in (&quot;%2&quot; %3)</source>
        <translation>%1：没有可用的图床插件（“%2” %3）</translation>
    </message>
    <message>
        <source>%1 have no usable host plug-in</source>
        <translation>%1：没有可用的图床插件</translation>
    </message>
    <message>
        <source>is not a folder</source>
        <translation>不是文件夹</translation>
    </message>
    <message>
        <source>the output %1 would replace the picture itself</source>
        <translation>输出 %1 会覆盖图片本身</translation>
    </message>
    <message>
        <source>the output %1 was already written for another picture</source>
        <translation>输出 %1 已为另一张图片写入</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>the plug-in could not be loaded again</source>
        <translation>无法再次加载该插件</translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <translation>%1：文件夹不存在</translation>
    </message>
    <message>
        <source>skipped %1</source>
        <translation>已跳过：%1</translation>
    </message>
    <message>
        <source>cannot upload: %1</source>
        <translation>无法上传：%1</translation>
    </message>
    <message>
        <source>%1: no usable host plug-in</source>
        <translation>%1：没有可用的图床插件</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>选项“%1”需要一个值</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>是文件夹，不是文件</translation>
    </message>
    <message>
        <source>no link format is selected in the settings</source>
        <translation>设置中未选择链接格式</translation>
    </message>
    <message>
        <source>no link format named &quot;%1&quot;; the settings have %2</source>
        <translation>没有名为“%1”的链接格式；设置中有：%2</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>customuploader::ConfigEditDialog</name>
    <message>
        <source>Edit %1</source>
        <translation>编辑 %1</translation>
    </message>
    <message>
        <source>Description text</source>
        <translation>描述文本</translation>
    </message>
    <message>
        <source>Secrets (kept outside the file)</source>
        <translation>密钥（保存在文件之外）</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>未设置</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>显示 %1</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>未保存：%1</translation>
    </message>
</context>
<context>
    <name>customuploader::SettingsWindow</name>
    <message>
        <source>Custom uploader</source>
        <translation>自定义上传</translation>
    </message>
    <message>
        <source>Hosts described by .sxcu files. The active one receives the uploads.
Folder: %1</source>
        <translation>由 .sxcu 文件描述的图床。当前启用的图床接收上传。
文件夹：%1</translation>
    </message>
    <message>
        <source>Custom uploader descriptions</source>
        <translation>自定义上传描述</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>导入…</translation>
    </message>
    <message>
        <source>Make active</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>编辑…</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Import descriptions</source>
        <translation>导入描述</translation>
    </message>
    <message>
        <source>Make the selected description active</source>
        <translation>启用所选描述</translation>
    </message>
    <message>
        <source>Edit the selected description</source>
        <translation>编辑所选描述</translation>
    </message>
    <message>
        <source>Test the selected description</source>
        <translation>测试所选描述</translation>
    </message>
    <message>
        <source>Remove the selected description</source>
        <translation>移除所选描述</translation>
    </message>
    <message>
        <source>API keys, tokens and passwords are kept in the desktop keyring.</source>
        <translation>API 密钥、令牌和密码保存在桌面密钥环中。</translation>
    </message>
    <message>
        <source>No desktop keyring answered: API keys, tokens and passwords are kept in %1, readable only by you.</source>
        <translation>桌面密钥环无响应：API 密钥、令牌和密码保存在 %1 中，仅您可读。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Import custom uploader files</source>
        <translation>导入自定义上传文件</translation>
    </message>
    <message>
        <source>Custom uploader files (*.sxcu);;JSON files (*.json);;All files (*)</source>
        <translation>自定义上传文件 (*.sxcu);;JSON 文件 (*.json);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>%1 (active)</source>
        <translation>%1（已启用）</translation>
    </message>
    <message>
        <source>Some files in the folder could not be read:</source>
        <translation>文件夹中有些文件无法读取：</translation>
    </message>
    <message>
        <source>.

Replace it?</source>
        <translation>。

要替换吗？</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Imported: %1</source>
        <translation>已导入：%1</translation>
    </message>
    <message>
        <source>Kept as they were: %1</source>
        <translation>保持原样：%1</translation>
    </message>
    <message>
        <source>Refused:
%1</source>
        <translation>已拒绝：
%1</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>已保存 %1。</translation>
    </message>
    <message>
        <source>Test not started: %1</source>
        <translation>测试未开始：%1</translation>
    </message>
    <message>
        <source>Sending a small test picture to %1...</source>
        <translation>正在向 %1 发送一张小测试图片…</translation>
    </message>
    <message>
        <source>Test upload failed: %1</source>
        <translation>测试上传失败：%1</translation>
    </message>
    <message>
        <source>Test upload worked: %1</source>
        <translation>测试上传成功：%1</translation>
    </message>
    <message>
        <source>Test upload failed: not enough memory</source>
        <translation>测试上传失败：内存不足</translation>
    </message>
    <message>
        <source>Test upload failed: internal error (%1)</source>
        <translation>测试上传失败：内部错误（%1）</translation>
    </message>
    <message>
        <source>Test upload failed: internal error</source>
        <translation>测试上传失败：内部错误</translation>
    </message>
    <message>
        <source>Remove %1 and its stored secrets?</source>
        <translation>移除 %1 及其保存的密钥吗？</translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <translation>已移除 %1。</translation>
    </message>
</context>
</TS>

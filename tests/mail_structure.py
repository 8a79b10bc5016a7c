"""Prints the structure of a received mail as JSON, read with Python's own MIME parser.

Each entity: type, its parameters, disposition, file name, Content-ID, transfer encoding, the
decoded text of text entities and the decoded bytes (hex) of the others, and its parts. The
top level adds the decoded From, To, Cc and Subject, any defects the parser found, the raw
headers, and each raw header unfolded and decoded by the rules of RFC 2047 alone (the parser's
reading of address headers keeps the blanks between encoded words that those rules drop).
"""
import email
import email.policy
from email.header import decode_header, make_header
import json
import sys


def entity(part):
    node = {
        "type": part.get_content_type(),
        "params": {k: v for k, v in part.get_params(header="content-type")[1:]} if part.get_params() else {},
        "disposition": part.get_content_disposition(),
        "filename": part.get_filename(),
        "content_id": part.get("Content-ID"),
        "encoding": part.get("Content-Transfer-Encoding"),
        "charset": part.get_content_charset(),
        "defects": [type(d).__name__ for d in part.defects],
    }
    if part.is_multipart():
        node["parts"] = [entity(p) for p in part.iter_parts()]
    elif part.get_content_maintype() == "text":
        node["text"] = part.get_content()
    else:
        node["hex"] = part.get_payload(decode=True).hex()
    return node


def main():
    with open(sys.argv[1], "rb") as f:
        message = email.message_from_binary_file(f, policy=email.policy.default)
    tree = entity(message)
    for name in ("From", "To", "Cc", "Subject", "Message-ID", "Date", "MIME-Version"):
        value = message.get(name)
        tree[name] = str(value) if value is not None else None
    tree["raw_headers"] = {k: v for k, v in message.raw_items()}
    tree["decoded_headers"] = {k: str(make_header(decode_header(v.replace("\r\n", "").replace("\n", ""))))
                               for k, v in message.raw_items()}
    json.dump(tree, sys.stdout)


if __name__ == "__main__":
    main()
